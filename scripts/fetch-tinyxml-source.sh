#!/usr/bin/env bash
# Fetches Debian's source package of the installed TinyXML (with Debian's patches applied) into
# a folder of the build tree, for the fuzz build to compile with the sanitizers, and prints the
# source folder. Uses a private apt state (the machine's own Debian sources, as source
# entries), so the machine's apt set-up is not changed. Fails when the source cannot be had.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dest="${1:-$root/build/fuzz-deps/tinyxml}"
version="$(dpkg-query -W -f='${Version}' libtinyxml-dev 2>/dev/null || true)"
[ -n "$version" ] || { echo "libtinyxml-dev is not installed" >&2; exit 1; }
upstream="${version%%-*}"
source_dir="$dest/tinyxml-$upstream"
stamp="$dest/.version"
if [ -f "$source_dir/tinyxmlparser.cpp" ] && [ "$(cat "$stamp" 2>/dev/null)" = "$version" ]; then
  echo "$source_dir"
  exit 0
fi
command -v dpkg-source >/dev/null || { echo "dpkg-source (dpkg-dev) is missing" >&2; exit 1; }

rm -rf "$dest"
mkdir -p "$dest/apt/lists/partial" "$dest/apt/cache/archives/partial" "$dest/apt/sources.list.d"
: > "$dest/apt/sources.list"
# The machine's Debian entries, as source entries.
if [ -f /etc/apt/sources.list ]; then
  sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >> "$dest/apt/sources.list"
fi
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  grep -q 'debian' "$f" || continue
  sed 's/^Types:.*/Types: deb-src/' "$f" > "$dest/apt/sources.list.d/$(basename "$f")"
done
apt_opts=(-q -o "Dir::Etc::SourceList=$dest/apt/sources.list" -o "Dir::Etc::SourceParts=$dest/apt/sources.list.d"
          -o "Dir::State::Lists=$dest/apt/lists" -o "Dir::Cache=$dest/apt/cache" -o "APT::Sandbox::User=root")
apt-get "${apt_opts[@]}" update >&2
(cd "$dest" && apt-get "${apt_opts[@]}" source "tinyxml=$version" >&2)
rm -rf "$dest/apt"
[ -f "$source_dir/tinyxmlparser.cpp" ] || { echo "no TinyXML source in $dest" >&2; exit 1; }
echo "$version" > "$stamp"
echo "$source_dir"
