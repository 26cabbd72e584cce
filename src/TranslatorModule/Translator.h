#pragma once
// The translator's store: the languages read from the language folder, each with its texts by
// key. The folder holds "languageList.xml", whose root's child elements name one language each
// ("type", "name", "translationFile"), and one translation file per language, whose root's child
// elements hold one text each ("Key", "Value", "Ps").
//
// A translator loads once (by the dialog that owns it, on its UI thread) and is then read from
// any thread: every map takes its own lock.

#include "Domain/Records/LanguageRecords.h"
#include "DomainXml/DomainXmlNode.h"
#include "Technic/VLMutex.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Result codes of the translator: 0 is success. The value of a code depends on the step that
// answers it, as each function's comment says.
namespace TranslatorResult {
constexpr int kOk = 0;
// A file's text (readTextFile).
constexpr int kCannotOpen = -1;
constexpr int kEmptyFile = -2;
constexpr int kNotReadWhole = -3;
// A file's entries (parseLanguageList, readTranslationFile).
constexpr int kUnreadable = -1;   // the file cannot be read (a translation file: nor has it entries)
constexpr int kNotXml = -2;
constexpr int kNoEntries = -3;    // its root has no child element
// The languages (readLanguageList, loadLanguages, TranslatorModule_Impl::load).
constexpr int kNotLoaded = -1;    // the list cannot be read; load: nothing asked for or loaded
constexpr int kNoLanguage = -2;   // the list names no language; load: none of those asked for
constexpr int kLoadFailed = -2;   // loadLanguages: the list or a requested language's file
} // namespace TranslatorResult

class TranslationMap
{
public:
    TranslationMap() = default;
    TranslationMap(const TranslationMap&) = delete;
    TranslationMap& operator=(const TranslationMap&) = delete;

    // A later text for a key replaces the earlier one.
    void add(const std::string& key, const std::string& text);
    // False, and text untouched, when the key is missing.
    bool find(const std::string& key, std::string& text);
    void clear();
    void copyTo(TranslationMap& other);
    size_t size();

private:
    VLMutex m_lock;
    std::map<std::string, std::string> m_entries;
};

class LanguageInfo
{
public:
    LanguageType languageType;
    std::string translationFile;
    TranslationMap valueMap;
    TranslationMap noteMap;
};

class TranslatorImpl
{
public:
    // 0; kLoadFailed when the list cannot be read or a requested language's file cannot (the
    // languages loaded before stay).
    int loadLanguages(const std::vector<int32_t>& types);
    // 0; kNotLoaded the list cannot be read, kNoLanguage it names no language.
    int readLanguageList(std::vector<std::unique_ptr<LanguageInfo>>& list);
    bool translate(int32_t language, const std::string& key, std::string& text);
    void clear();

    std::string path;
    std::vector<std::unique_ptr<LanguageInfo>> languages;
};

class Translator
{
public:
    Translator();
    ~Translator();
    Translator(const Translator&) = delete;
    Translator& operator=(const Translator&) = delete;

    TranslatorImpl* impl;
};

// The translator's file helpers, in a namespace of their own: the export engine has a joinPath
// of its own with another rule, and both are linked into the program.
namespace translator_files {

// Every backslash becomes a slash.
void normalizeSlashes(std::string& path);
// folder + "/" + name.
std::string joinPath(const std::string& folder, const std::string& name);
// 0 with the whole file; kCannotOpen, kEmptyFile, kNotReadWhole.
int readTextFile(const std::string& path, std::string& text);
// 0; kUnreadable, kNotXml, kNoEntries.
int parseLanguageList(const std::string& path, std::vector<std::unique_ptr<LanguageInfo>>& list);
void readLanguageEntries(const std::vector<DomainXmlNodePtr>& elements, std::vector<std::unique_ptr<LanguageInfo>>& list);
// 0; kUnreadable (the file cannot be read or its root has no child element), kNotXml.
int readTranslationFile(const std::string& path, TranslationMap& valueMap, TranslationMap& noteMap);
void fillTranslationMaps(const std::vector<DomainXmlNodePtr>& elements, TranslationMap& valueMap,
                         TranslationMap& noteMap);

} // namespace translator_files
