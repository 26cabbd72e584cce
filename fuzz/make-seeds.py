#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets (corpus/<target>/seed-*) from the protocol's own
byte layouts: command headers, replies with XML and binary bodies, XML records, search answers,
Base64 and scrambled credential texts, and address texts. Run it again after changing it; the
files it writes are kept in the repository beside the inputs that fuzzing found."""

import base64
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
DECLARATION = b'<?xml version="1.0" encoding="UTF-8"?>\r\n'


def head(command, body_length, protocol=1, sequence=0, session=0, first=0, second=0):
    raw = b"\xaf\xaf" + struct.pack(">HHBBiiI", protocol, sequence, first, second, command, session,
                                    body_length) + b"\x00\x00"
    check = 0
    for b in raw:
        check ^= b
    return raw + bytes([check, 0x23])


def message(command, body, **kw):
    return head(command, len(body), **kw) + body


def xml_body(children):
    return DECLARATION + b'<Parameters Version="1">\n' + b"".join(b"\t" + c + b"\n" for c in children) + \
        b"</Parameters>\n"


def declared_body(charset, children):
    """An XML body whose declaration names another charset than UTF-8."""
    return xml_body(children).replace(b'encoding="UTF-8"', b'encoding="' + charset + b'"', 1)


# Bodies that grow as they are read as UTF-8: TSCII, a byte of which is four Tamil letters
# (twelve bytes of UTF-8), and bytes that are no UTF-8, each of which becomes a three-byte
# replacement character. "past the bound" grows past the most a read text may take (1 MiB for
# a text this short) and is refused before it is parsed.
TSCII = b"\x82\xab\xac\x87"
ILL_FORMED = b"\xff\xc0\xaf\xe4\xb8\xed\xa0\x80"
TSCII_PAST_BOUND = b"\x82" * 88000

# Texts whose converters are easy to get wrong: characters of JIS X 0213 that stand for two
# (A4 F7: U+304B U+309A) after two bytes, as many as glibc's two-step conversion to UTF-8 once
# repeated without end; a bad byte inside a two-byte run of ISO-2022-JP whose pairs hold a quote
# and angle brackets; a bad byte after a letter that CP1255 holds back for a point; and a GBK
# text whose two-byte characters straddle the boundaries of the windows the conversion reads.
# Bad sequences that the converter reports only after it has read past them: UHC's (CP949's)
# unassigned pair A2 E8, in the middle and at the end of a text, and ISO-2022-CN-EXT's shift-out
# with nothing designated for it, after a bad byte that follows a designation (so that the
# stretch before the shift-out does not read the same from the converter's initial state).
UHC_LATE_PAIR = b"<a>\xa2\xe8<b>\xb0\xa1\xa2\xe8"
CN_EXT_LATE_SHIFT_OUT = b"\x1b$+I\xff\x1bO!!\x0e<b>\x0e"
JISX0213_PAIRS = b"aa" + b"\xa4\xf7\xa5\xf6" * 5440
ISO2022JP_BAD_BYTE = b'\x1b$B$"\x80$<$>\x1b(B'
CP1255_HELD = b"\xe0\xff\xe0"
GBK_STRADDLING = b"\xd6\xd0" * 40000


def be(*words):
    return b"".join(struct.pack(">i", w) for w in words)


SUMMARY = (b'<DeviceSummaryInfo DeviceId="A1B2C3" DeviceType="1" DeviceName="IPC" DeviceIP="127.0.0.2"'
           b' DevicePort="30001" MACAddr="00:11:22:33:44:55" ManufacturerName="M" ManufacturerId="1"'
           b' ProductModel="IPC-1" SN="SN1" SoftWareInfo="1.0" HardWareInfo="2.0" />')

HEADS = {
    "login": head(11001, 0),
    "flags": head(11001, 0, first=0x80, second=0xFF),
    "flag-low-bits": head(11001, 0, first=0x7F, second=0x7F),
    "protocol-3": head(11001, 4, protocol=3, sequence=65535, session=-1),
    "long": head(30539, 0) + bytes(range(16)),
    "short": head(11001, 0)[:23],
    "bad-magic": b"\xae" + head(11001, 0)[1:],
    "bad-end": head(11001, 0)[:23] + b"\x24",
    "bad-check": head(11001, 0)[:22] + bytes([head(11001, 0)[22] ^ 1, 0x23]),
}

def attributes(count):
    return b"<Version" + b"".join(b' a%d="%d"' % (i, i) for i in range(count)) + b" />"


REPLIES = {
    "result": message(10000, xml_body([b'<Result Code="0" />']), sequence=7, session=12345),
    "result-list": message(10000, xml_body([b'<ResultList>\n\t\t<EtResult Code="0" />\n\t\t<EtResult Code="2" />\n\t</ResultList>']),
                           sequence=1, session=5),
    "login": message(11002, xml_body([b'<SessionId SessionId="12345" />', b'<Result Code="0" />']), sequence=3),
    "other-root": message(10000, DECLARATION + b'<Other Version="1"><Nope A="1"/><Result Code="-17"/><Nada/></Other>'),
    "summary": message(30542, xml_body([SUMMARY, b'<Result Code="0" />'])),
    "empty-body": message(10000, b""),
    "ptz": message(14006, be(0, 2, 2) + b"up" + be(0), sequence=2, session=9),
    "file-data": message(15020, be(0) + b"\x01" + be(0)),
    "file-data-code": message(15020, be(3) + b"\x00" + be(5) + b"abc"),
    "snapshot": message(31026, be(4, 0) + b"\xff\xd8\xff\xd9"),
    "snapshot-short": message(31026, be(1000, 0) + bytes(500)),
    "snapshot-32743": message(32743, be(2, 0) + b"\x89P"),
    "serial-write": message(33019, be(3) + b"xyz" + be(7, 8)),
    "protocol-3": message(11001, be(-1) + b"data", protocol=3),
    "protocol-3-word": message(11001, be(5), protocol=3),
    "two-replies": message(10000, xml_body([b'<Result Code="1" />']), sequence=4) +
                   message(10000, xml_body([b'<Result Code="0" />']), sequence=5),
    "short-body": message(10000, xml_body([b'<Result Code="0" />']))[:-10],
    "many-attributes": message(30542, xml_body([attributes(65), b'<Result Code="0" />'])),
    "tscii": message(30542, declared_body(b"TSCII", [SUMMARY.replace(b'"IPC"', b'"' + TSCII + b'"'),
                                                     b'<Result Code="0" />'])),
    "ill-formed-utf8": message(30542, xml_body([SUMMARY.replace(b'"IPC"', b'"' + ILL_FORMED + b'"'),
                                                b'<Result Code="0" />'])),
    "tscii-past-bound": message(10000, declared_body(b"TSCII", [b'<Result Code="0" Text="' + TSCII_PAST_BOUND +
                                                                b'" />'])),
    "euc-jisx0213-pairs": message(10000, declared_body(b"EUC-JISX0213", [b'<Result Code="0" Text="' +
                                                                       JISX0213_PAIRS + b'" />'])),
    "iso-2022-jp-bad-byte": message(30542, declared_body(b"ISO-2022-JP", [SUMMARY.replace(
        b'"IPC"', b'"' + ISO2022JP_BAD_BYTE + b'"'), b'<Result Code="0" />'])),
    "cp1255-held": message(30542, declared_body(b"windows-1255", [SUMMARY.replace(b'"IPC"', b'"' + CP1255_HELD + b'"'),
                                                                  b'<Result Code="0" />'])),
    "cp949-late-pair": message(10000, declared_body(b"CP949", [b'<Result Code="0" Text="' + UHC_LATE_PAIR + b'" />'])
                               + b"\xa2\xe8"),
}

XML = {
    "summary": SUMMARY,
    # An element of as many attributes as a text may carry, and of one more (refused unparsed).
    "attributes-at-limit": attributes(64),
    "attributes-past-limit": attributes(65),
    "summary-port-wraps": b'<DeviceSummaryInfo DeviceId="x" DevicePort="70000" />',
    "summary-port-negative": b'<DeviceSummaryInfo DevicePort="-1" DeviceType="-5" />',
    "version": b'<Version HardwareVer="H1" SoftwareVer="S1" />',
    "channel-list": b'<ChannelInfoList><ChannelInfo LocalChannelID="1" State="2" ChannelName="c" DeviceID="d" '
                    b'DeviceType="4" /><Channel LocalChannelID="2" /></ChannelInfoList>',
    "result": b'<Result Code="0" />',
    "result-list": b'<ResultList><EtResult Code="0" /><EtResult Code="2" /></ResultList>',
    "session": b'<SessionId SessionId="12345" />',
    "body": xml_body([b'<Result Code="0" />', SUMMARY]),
    "declared": DECLARATION + b'<Parameters Version="1"><Result Code="3"/></Parameters>',
    "bom": b"\xef\xbb\xbf<a b=\"\xc3\xa9\" />",
    "entities": b'<a b="&lt;&amp;&#65;&#x42;&quot;" c=\'x\'>text<![CDATA[<z>]]><!-- c --></a>',
    "pi-and-doctype": b'<?pi "x"?><!DOCTYPE a><a><b><c d="1.5" e="true" /></b></a>',
    "tscii": b'<?xml version="1.0" encoding="TSCII"?>' + SUMMARY.replace(b'"IPC"', b'"' + TSCII + b'"'),
    "ill-formed-utf8": SUMMARY.replace(b'"IPC"', b'"' + ILL_FORMED + b'"'),
    "tscii-past-bound": b'<?xml version="1.0" encoding="TSCII"?><DeviceName Name="' + TSCII_PAST_BOUND + b'" />',
    "euc-jisx0213-pairs": b'<?xml version="1.0" encoding="EUC-JISX0213"?><DeviceName Name="' + JISX0213_PAIRS +
                          b'" />',
    "iso-2022-jp-bad-byte": b'<?xml version="1.0" encoding="ISO-2022-JP"?><DeviceName Name="' + ISO2022JP_BAD_BYTE +
                            b'" />',
    "cp1255-held": b'<?xml version="1.0" encoding="windows-1255"?><DeviceName Name="' + CP1255_HELD + b'" />',
    "cp949-late-pair": b'<?xml version="1.0" encoding="CP949"?><DeviceName Name="' + UHC_LATE_PAIR + b'" />\xa2\xe8',
    "iso-2022-cn-ext-late-shift-out": b'<?xml version="1.0" encoding="ISO-2022-CN-EXT"?><DeviceName Name="' +
                                      CN_EXT_LATE_SHIFT_OUT + b'" />\x0e',
    # The declaration, the tag and one letter before the characters take an odd number of bytes.
    "gbk-straddling": b'<?xml version="1.0" encoding="GBK"?><DeviceName Name="a' + GBK_STRADDLING + b'" />',
}

SEARCH = {
    "answer": message(30540, xml_body([SUMMARY])),
    "answer-list": message(30540, xml_body([b'<DeviceSummaryInfoList>' + SUMMARY + b'</DeviceSummaryInfoList>', SUMMARY])),
    "other-host": message(30540, xml_body([SUMMARY.replace(b"127.0.0.2", b"127.0.0.9")])),
    "search-request": message(30539, xml_body([])),
    "head-only": head(30540, 0),
    "tscii": message(30540, declared_body(b"TSCII", [SUMMARY.replace(b'"IPC"', b'"' + TSCII + b'"')])),
    "ill-formed-utf8": message(30540, xml_body([SUMMARY.replace(b'"IPC"', b'"' + ILL_FORMED + b'"')])),
}


def pieces(counts, stream, untimed=False):
    return bytes([(0x80 if untimed else 0) | len(counts)] + list(counts)) + stream


TWO = REPLIES["result"] + REPLIES["ptz"]
STREAM = {
    "whole": pieces([], TWO),
    "bytewise": pieces([1] * 15, TWO),
    "pauses": pieces([5, 0, 20, 0, 0, 3], TWO),
    "untimed": pieces([10, 0, 30], TWO, untimed=True),
    "bad-head": pieces([], HEADS["bad-check"] + TWO),
    "large-length": pieces([], head(10000, 32 * 1024 * 1024) + b"x" * 100),
    "too-large": pieces([], head(10000, 32 * 1024 * 1024 + 1)),
}


def rc4(key, data):
    s = list(range(256))
    j = 0
    for i in range(256):
        j = (j + s[i] + key[i % len(key)]) % 256
        s[i], s[j] = s[j], s[i]
    i = j = 0
    out = bytearray()
    for b in data:
        i = (i + 1) % 256
        j = (j + s[i]) % 256
        s[i], s[j] = s[j], s[i]
        out.append(b ^ s[(s[i] + s[j]) % 256])
    return bytes(out)


# The key of the credentials target, with its terminating zero byte.
FUZZ_KEY = b"fuzz-credential-key-0123456789abcdef\x00"


def scrambled(text):
    return base64.b64encode(rc4(FUZZ_KEY, text + b"\x00"))


CREDENTIALS = {
    "abc": b"\x05YWJj",
    "one-byte": b"\x02QQ==",
    "crlf": b"\x06QUJD\r\nREVG",
    "lone-cr": b"\x06QUJD\rREVG",
    "incomplete": b"\x03QUJ",
    "alphabet-after-pad": b"\x04QQ=A",
    "three-pads": b"\x04Q===",
    "admin": b"\x10" + scrambled(b"admin"),
    "password": b"\x00" + scrambled(b"p@ss w0rd"),
    "empty": b"\x00",
}

TEXTS = {name: text for name, text in {
    "leading-zeros": b"192.168.001.010",
    "mask-octal": b"255.255.255.010",
    "trailing": b"1.2.3.4 x",
    "blank": b"1.2.3. 4",
    "five-groups": b"1.2.3.4.5",
    "empty-group": b"1..2.3",
    "too-long": b"192.168.100.1000",
    "loopback": b"127.0.0.1",
    "loopback-wide": b"127.999.0.1",
    "zero-first": b"0.1.2.3",
    "multicast": b"224.0.0.1",
    "class-c": b"223.255.255.255",
    "broadcast": b"255.255.255.255",
    "any": b"0.0.0.0",
    "mask-gap": b"255.255.0.255",
    "mask": b"255.255.254.0",
    "with-port": b"192.168.1.10:8000",
    "ipv6": b"fe80::1:22:333:4444",
    "ipv6-groups": b"1:2:3:4:5:6:7:8:9",
    "bool-true": b"TRUE",
    "bool-false": b"False",
    "int": b"12ab",
    "gbk": "\u4e2d\u6587".encode("gbk"),
    "utf8": "\u4e2d\u6587 \U0001f600".encode("utf-8"),
    "utf16": "a\u00e9\U0001f600".encode("utf-16-le"),
    # A first byte that chooses a charset of the named-charset check (its index in that list,
    # modulo its length), then the text.
    "gbk-straddling": b"\x00a" + GBK_STRADDLING,
    "euc-jisx0213-pairs": b"\x03" + JISX0213_PAIRS,
    "iso-2022-jp-bad-byte": b"\x06" + ISO2022JP_BAD_BYTE + b'"',
    "cp1255-held": b"\x08" + CP1255_HELD,
    "tscii-held": b"\x0b" + b"a\xa6\xb8\xa6\xff\x82",
    "uhc-late-pair": b"\x0c" + UHC_LATE_PAIR,
    "iso-2022-cn-ext-late-shift-out": b"\x0d" + CN_EXT_LATE_SHIFT_OUT,
}.items()}



def charset_text(charset, at, text):
    """A charset conversion's input: the charset's index in the target's list, where the end of
    the first window falls in the text (the prefix's length: 16 KiB less that), and the text."""
    return bytes([charset, at >> 8, at & 0xff]) + text


# By index in CharsetReferenceFuzzer's list: UHC 0, CP949 1, ISO-2022-CN-EXT 2, GBK 3, BIG5 4,
# GB18030 5, EUC-JP 6, EUC-TW 7, BIG5-HKSCS 8, ISO-2022-JP 9, ISO-2022-KR 10, CP1255 11, TSCII 12.
# A late-read sequence before a character, before a character cut short by the end of the text,
# before a bad byte, and before a character cut by the end of a window (A2 E8 at 16,381 bytes, 95
# 95 across the end of the window, as after 16,381 letters); characters of two bytes and more
# before bad bytes and cut by the end of a window or of the text.
CHARSET_TEXTS = {
    "uhc-late-pair-before-character": charset_text(0, 4, b"<a>\xa2\xe8\xe8<b>"),
    "cp949-late-pair-before-character": charset_text(1, 5, b"<a>\xa2\xe8\xe8<b>"),
    "uhc-late-pair-before-cut-character": charset_text(0, 6, b"<a>\xa2\xe8\xa1"),
    "uhc-late-pair-before-bad-byte": charset_text(0, 3, b"<a>\xa2\xe8\xff</a>"),
    "uhc-late-pair-before-window-end": charset_text(0, 4, b"a\xa2\xe8\x95\x95<z>"),
    "uhc-late-pairs": charset_text(0, 9, UHC_LATE_PAIR),
    "cn-ext-late-shift-out-before-bad-byte": charset_text(2, 4, b"<a>\x0e\x80<b>"),
    "cn-ext-late-shift-out-after-designation": charset_text(2, 8, CN_EXT_LATE_SHIFT_OUT),
    "cn-ext-late-shift-out-before-designation": charset_text(2, 2, b"<\x0e\x1b$)A\x0e\x30\x21"),
    "cn-ext-late-shift-out-after-escape-character": charset_text(2, 5, b"\x1b$+I\x1b\xff\x0e'<b>"),
    "gbk-bad-after-characters": charset_text(3, 3, b"\xd6\xd0\xff\xd6\xd0\x80"),
    "big5-bad-after-characters": charset_text(4, 1, b"\xa4\xa4\xff\xa4\xa4\xa4"),
    "gb18030-four-bytes": charset_text(5, 3, b"a\x81\x30\x81\x30\xff\x81\x30\x81"),
    "euc-jp-three-bytes": charset_text(6, 5, b">1\x8f\xb0\xa1\x81\x30\x81\x30\xdc\x10"),
    "euc-tw-four-bytes": charset_text(7, 2, b"\x8e\xa2\xa1\xa1\xff\x8e\xa2"),
    "big5-hkscs-pair-for-two": charset_text(8, 1, b"\x88\x62\xff\x88"),
    "iso-2022-jp-bad-byte": charset_text(9, 6, ISO2022JP_BAD_BYTE),
    "iso-2022-kr-bad-byte": charset_text(10, 7, b"\x1b$)C\x0e\x30\x21\x80\x30\x21\x0f<"),
    "cp1255-held": charset_text(11, 1, CP1255_HELD),
    "tscii-held": charset_text(12, 2, b"a\xa6\xb8\xa6\xff\x82"),
}


def record(kind, item, payload=b"", flags=None):
    """One backup-file record: flags, kind, item number, Base64 length and text."""
    text = base64.b64encode(payload)
    if flags is None:
        flags = 0x40 if payload else 0x50
    return struct.pack(">BcHI", flags, kind, item, len(text)) + text


OUTLINE = b'<FileOutlineParam FileOutline="FileOutlineParam" DeviceID="A1" ProductModel="IPC-1" />'
BACKUPS = {
    "end": record(b"3", 1),
    "outline-abc": record(b"1", 0, b"abc"),
    "backup": record(b"1", 0, OUTLINE) + record(b"2", 3, b'<DeviceTime Year="2024" />') + record(b"3", 1),
    "item-512": record(b"2", 512, b"x"),
    "item-513": record(b"2", 513, b"x"),
    "no-payload-with-length": record(b"2", 7, b"abc", flags=0x50),
    "cut-short": record(b"2", 7, b"abcdef")[:12],
    "zero-byte": record(b"2", 7, b"ab\0cd"),
    "line-breaks": struct.pack(">BcHI", 0x40, b"2", 7, 11) + b"YW\r\nJj\nZA==",
}

# Whole backups of the configured camera of the emulator (its identifier and model), item
# payloads as the handlers write them; "long-list" holds an item whose list has more children
# than the import target lets the process hold counted pointers at once.
CAMERA_OUTLINE = (b'<FileOutlineParam FileOutline="FileOutlineParam" DeviceID="EMU0000001"'
                  b' ProductModel="EMU-IPC-1" />')


def camera_backup(*items):
    return record(b"1", 0, CAMERA_OUTLINE) + b"".join(record(b"2", n, p) for n, p in items) + record(b"3", 1)


ROI = (b'<ROIParam><CameraROIInfoParam ChannelID="1"><ROIInfoParamList>'
       b'<ROIInfoParam Name="a" StreamID="0" IndexID="1" EnableFlag="true" ROILevel="2">'
       b'<AreaParam TopX="1" TopY="2" Width="3" Height="4" /></ROIInfoParam>'
       b'<ROIInfoParam Name="b" StreamID="1" IndexID="2" EnableFlag="false" ROILevel="1" />'
       b'</ROIInfoParamList></CameraROIInfoParam></ROIParam>')
SVC = (b'<CameraSVCStreamParam><CameraSVCStreamParam ChannelID="1"><SVCStreamParamList>'
       b'<SVCStreamParam SourceStreamID="0" SVCStreamID="2" FrameSkipInterval="1" SVCStreamName="s2" />'
       b'<SVCStreamParam SourceStreamID="0" SVCStreamID="3" FrameSkipInterval="2" SVCStreamName="s3" />'
       b'</SVCStreamParamList></CameraSVCStreamParam></CameraSVCStreamParam>')
IMPORTS = {
    "outline-only": camera_backup(),
    "plain-items": camera_backup((3, b'<DeviceTime Year="2024" Month="5" />'), (7, b'<NTPParam NTPEnable="true" />'),
                                 (11, b'<DeviceName Name="lobby" />'),
                                 (9, b'<AVStreamParam><AVStreamParam ChannelId="1" StreamId="0" /></AVStreamParam>')),
    "roi": camera_backup((26, ROI)),
    "svc": camera_backup((25, SVC)),
    "ptz": camera_backup((6, b'<PTZParamEx><PTZParamEx InternalPTZId="1" PTZType="2"><PTZParamList /></PTZParamEx>'
                             b'<PTZParamEx InternalPTZId="3" /></PTZParamEx>')),
    "serial": camera_backup((14, b'<RS485Device><RS485Device /><RS485Device /></RS485Device>'),
                            (36, b'<RS232Param><RS232Param /></RS232Param>')),
    "long-list": camera_backup((9, b"<AVStreamParam>" + b"<a/>" * 1200 + b"</AVStreamParam>")),
    "not-outline-first": record(b"2", 3, b'<DeviceTime Year="2024" />') + record(b"3", 1),
    "tscii": camera_backup((11, b'<?xml version="1.0" encoding="TSCII"?><DeviceName Name="' + TSCII + b'" />')),
    "ill-formed-utf8": camera_backup((11, b'<DeviceName Name="' + ILL_FORMED + b'" />')),
    "tscii-past-bound": camera_backup((11, b'<?xml version="1.0" encoding="TSCII"?><DeviceName Name="' +
                                       TSCII_PAST_BOUND + b'" />')),
    # An outline in EUC-JISX0213 whose model name holds the characters that stand for two.
    "euc-jisx0213-outline": record(b"1", 0, b'<?xml version="1.0" encoding="EUC-JISX0213"?>' + CAMERA_OUTLINE.replace(
        b'ProductModel="EMU-IPC-1"', b'ProductModel="EMU-IPC-1" Note="' + JISX0213_PAIRS + b'"')) +
        record(b"2", 11, b'<?xml version="1.0" encoding="ISO-2022-JP"?><DeviceName Name="' + ISO2022JP_BAD_BYTE +
               b'" />') + record(b"3", 1),
}

CORPORA = {
    "CommandHeadFuzzer": HEADS,
    "ReplyFuzzer": REPLIES,
    "XmlRecordsFuzzer": XML,
    "SearchAnswerFuzzer": SEARCH,
    "StreamTransportFuzzer": STREAM,
    "CredentialsFuzzer": CREDENTIALS,
    "TextChecksFuzzer": TEXTS,
    "BackupRecordFuzzer": BACKUPS,
    "BackupImportFuzzer": IMPORTS,
    "CharsetReferenceFuzzer": CHARSET_TEXTS,
}

for target, seeds in CORPORA.items():
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    for name, data in seeds.items():
        with open(os.path.join(folder, "seed-" + name), "wb") as f:
            f.write(data)
