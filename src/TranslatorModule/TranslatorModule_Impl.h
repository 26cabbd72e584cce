#pragma once
// The translator module each dialog makes: set the folder ("language") and the languages
// ({1, 2}), init once, then translate as often as needed from any of the dialog's threads.

#include "TranslatorModule/Translator.h"
#include "TranslatorModule/TranslatorModule.h"

class TranslatorModule_Impl : public TranslatorModule
{
public:
    static const int32_t kModuleNumber = 80;

    TranslatorModule_Impl();
    ~TranslatorModule_Impl() override;

    // True when the languages asked for were loaded (see the load result below).
    bool init() override;
    void setLanguagePath(const std::string& path) override;
    void setLanguageTypes(const std::vector<int32_t>& types) override;
    bool translate(int32_t language, const std::string& key, std::string& text) override;

    // 0; kNotLoaded: no languages asked for, the list or a requested language's file cannot be
    // read; kNoLanguage: the list names none of them (TranslatorResult).
    int load();

    std::string languagePath;
    std::vector<int32_t> languageTypes;
    Translator translator;
};
