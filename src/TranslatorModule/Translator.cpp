/*
 * Loads translation tables from XML files and answers lookups by language number and key. load()
 * passes the folder to TranslatorImpl, which reads languageList.xml and then, for each listed
 * language that was requested, that language's own file into a map of texts and a map of notes.
 * The folder and the language types must be set before load() or init(). Each map locks itself,
 * but loading takes no lock on the list of languages, so it must not run while another thread
 * translates.
 */
#include "TranslatorModule/Translator.h"

#include "TranslatorModule/TranslatorModule_Impl.h"
#include "Technic/LocalFile.h"

#include <climits>

// ---- TranslationMap ----

void TranslationMap::add(const std::string& key, const std::string& text)
{
    VLMutexGuard guard(m_lock, __FILE__, __LINE__);
    // The older entry goes first, so a key added twice ends with the later text.
    m_entries.erase(key);
    m_entries.emplace(key, text);
}

bool TranslationMap::find(const std::string& key, std::string& text)
{
    VLMutexGuard guard(m_lock, __FILE__, __LINE__);
    auto found = m_entries.find(key);
    if (found == m_entries.end())
        return false;
    // Copied while the lock is held, so the caller's text does not depend on an entry that another
    // thread may then remove.
    text = found->second;
    return true;
}

void TranslationMap::clear()
{
    VLMutexGuard guard(m_lock, __FILE__, __LINE__);
    m_entries.clear();
}

void TranslationMap::copyTo(TranslationMap& other)
{
    // Copying a map into itself would erase and insert entries in the very container the loop
    // below walks.
    if (&other == this)
        return;
    // This lock stays held while add() takes the other map's lock, so two threads must not copy
    // between the same two maps in opposite directions.
    VLMutexGuard guard(m_lock, __FILE__, __LINE__);
    for (const auto& entry : m_entries)
        other.add(entry.first, entry.second);
}

size_t TranslationMap::size()
{
    VLMutexGuard guard(m_lock, __FILE__, __LINE__);
    return m_entries.size();
}

// ---- helpers ----

namespace translator_files {

void normalizeSlashes(std::string& path)
{
    for (char& c : path)
    {
        if (c == '\\')
            c = '/';
    }
}

// The slash is added in every case: "lang" and "en.xml" give "lang/en.xml", and a folder that
// already ends in a slash gives a double one, which the file system reads as one.
std::string joinPath(const std::string& folder, const std::string& name)
{
    return folder + "/" + name;
}

int readTextFile(const std::string& path, std::string& text)
{
    LocalFile file;
    if (!file.openUtf8(path.c_str(), LocalFile::modeRead))
        return TranslatorResult::kCannotOpen;
    const int64_t length = file.getLength();
    if (length <= 0)
        return TranslatorResult::kEmptyFile;
    // The read takes its length as an int, so a larger file is refused before the casts below
    // could cut the number.
    if (length > INT_MAX)
        return TranslatorResult::kNotReadWhole;
    // The bytes go into a local string and are swapped in only after a full read, so `text` is
    // unchanged on every failure.
    std::string bytes(static_cast<size_t>(length), '\0');
    const int read = file.read(&bytes[0], static_cast<int>(length));
    if (read != static_cast<int>(length))
        return TranslatorResult::kNotReadWhole;
    text.swap(bytes);
    return 0;
}

namespace {

// The child elements of a file's root element: 0; kUnreadable, kNotXml, kNoEntries.
int readRootChildren(const std::string& path, std::vector<DomainXmlNodePtr>& children)
{
    std::string text;
    if (readTextFile(path, text) != 0)
        return TranslatorResult::kUnreadable;
    DomainXmlNodePtr root;
    if (!DomainXmlNode::fromXmlString(text, root))
        return TranslatorResult::kNotXml;
    if (!root->getChildNodes(children))
        return TranslatorResult::kNoEntries;
    return 0;
}

} // namespace

// The list is emptied only once the file has been read and parsed; on an error it keeps its former
// content.
int parseLanguageList(const std::string& path, std::vector<std::unique_ptr<LanguageInfo>>& list)
{
    std::vector<DomainXmlNodePtr> elements;
    const int result = readRootChildren(path, elements);
    if (result != 0)
        return result;
    readLanguageEntries(elements, list);
    return 0;
}

void readLanguageEntries(const std::vector<DomainXmlNodePtr>& elements, std::vector<std::unique_ptr<LanguageInfo>>& list)
{
    list.clear();
    for (const DomainXmlNodePtr& element : elements)
    {
        std::unique_ptr<LanguageInfo> entry(new LanguageInfo);
        int type = 0;
        element->getProperty("type", &type); // leading digits as atoi reads them; 0 when missing
        std::string name;
        element->getProperty("name", name);
        std::string file;
        element->getProperty("translationFile", file);
        entry->languageType.setLanguageID(type);
        entry->languageType.setLanguageName(name);
        entry->translationFile = file;
        // Every element becomes an entry, in file order, with no check for a repeated language
        // number.
        list.push_back(std::move(entry));
    }
}

int readTranslationFile(const std::string& path, TranslationMap& valueMap, TranslationMap& noteMap)
{
    std::vector<DomainXmlNodePtr> elements;
    const int result = readRootChildren(path, elements);
    if (result == TranslatorResult::kNotXml)
        return TranslatorResult::kNotXml;
    // The other failures, kNoEntries among them, become kUnreadable, so callers see only two kinds
    // of error.
    if (result != 0)
        return TranslatorResult::kUnreadable;
    fillTranslationMaps(elements, valueMap, noteMap);
    return 0;
}

void fillTranslationMaps(const std::vector<DomainXmlNodePtr>& elements, TranslationMap& valueMap,
                         TranslationMap& noteMap)
{
    for (const DomainXmlNodePtr& element : elements)
    {
        // Declared inside the loop so that no value of one element can carry over to the next. A
        // key that occurs again replaces its earlier text and its earlier note.
        std::string key;
        std::string text;
        std::string note;
        element->getProperty("Key", key);
        element->getProperty("Value", text);
        element->getProperty("Ps", note);
        valueMap.add(key, text);
        noteMap.add(key, note);
    }
}

} // namespace translator_files

using namespace translator_files;

// ---- TranslatorImpl ----

void TranslatorImpl::clear()
{
    languages.clear();
}

int TranslatorImpl::readLanguageList(std::vector<std::unique_ptr<LanguageInfo>>& list)
{
    if (parseLanguageList(joinPath(path, "languageList.xml"), list) != 0)
        return TranslatorResult::kNotLoaded;
    return list.empty() ? TranslatorResult::kNoLanguage : 0;
}

int TranslatorImpl::loadLanguages(const std::vector<int32_t>& types)
{
    // The old languages go before anything is read, so a failed load does not bring them back.
    clear();
    std::vector<std::unique_ptr<LanguageInfo>> list;
    if (readLanguageList(list) != 0)
        return TranslatorResult::kLoadFailed;
    for (const std::unique_ptr<LanguageInfo>& entry : list)
    {
        bool requested = false;
        // Requested types without an entry in the list are passed over: types 1 and 9 against a
        // list of 1 and 2 load language 1 alone, and the result is 0.
        for (int32_t type : types)
        {
            if (type == entry->languageType.getLanguageID())
            {
                requested = true;
                break;
            }
        }
        if (!requested)
            continue;
        std::unique_ptr<LanguageInfo> language(new LanguageInfo);
        // One unusable file ends the whole load; languages read before it stay in the list until
        // the next load.
        if (readTranslationFile(joinPath(path, entry->translationFile), language->valueMap, language->noteMap) != 0)
            return TranslatorResult::kLoadFailed;
        language->languageType = entry->languageType;
        language->translationFile = entry->translationFile;
        languages.push_back(std::move(language));
    }
    return 0;
}

bool TranslatorImpl::translate(int32_t language, const std::string& key, std::string& text)
{
    for (const std::unique_ptr<LanguageInfo>& info : languages)
    {
        // The first language with this number settles the answer, even when it lacks the key; a
        // later one with the same number is not asked.
        if (info->languageType.getLanguageID() == language)
            return info->valueMap.find(key, text);
    }
    return false;
}

// ---- Translator ----

Translator::Translator() : impl(new TranslatorImpl) {}

Translator::~Translator()
{
    delete impl;
}

// ---- TranslatorModule_Impl ----

TranslatorModule_Impl::TranslatorModule_Impl()
{
    moduleNumber = kModuleNumber;
}

TranslatorModule_Impl::~TranslatorModule_Impl() = default;

int TranslatorModule_Impl::load()
{
    if (languageTypes.empty())
        return TranslatorResult::kNotLoaded;
    translator.impl->path = languagePath;
    // Only the translator's copy is changed; languagePath stays as the caller set it.
    normalizeSlashes(translator.impl->path);
    // Only a negative result counts as a failure, so kLoadFailed has to stay below zero.
    if (translator.impl->loadLanguages(languageTypes) < 0)
        return TranslatorResult::kNotLoaded;
    // Catches the case that loadLanguages reports as success: the list was read, but none of its
    // languages was requested.
    return translator.impl->languages.empty() ? TranslatorResult::kNoLanguage : 0;
}

bool TranslatorModule_Impl::init()
{
    return load() == 0;
}

// Takes effect at the next load(); languages already loaded stay as they are.
void TranslatorModule_Impl::setLanguagePath(const std::string& path)
{
    languagePath = path;
}

void TranslatorModule_Impl::setLanguageTypes(const std::vector<int32_t>& types)
{
    languageTypes = types;
}

bool TranslatorModule_Impl::translate(int32_t language, const std::string& key, std::string& text)
{
    if (translator.impl->translate(language, key, text))
        return true;
    // The key itself stands in for a missing text, so the caller has something to show, while
    // false still tells that no translation was found.
    text = key;
    return false;
}
