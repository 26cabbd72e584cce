#pragma once
// The translator as the dialogs see it: where the language files lie, which languages to load,
// and the lookup of a text by language number and key.

#include "TranslatorModule/BaseModule.h"

#include <cstdint>
#include <string>
#include <vector>

class TranslatorModule : public BaseModule
{
public:
    virtual void setLanguagePath(const std::string& path) = 0;
    virtual void setLanguageTypes(const std::vector<int32_t>& types) = 0;
    // True with the language's text for the key; otherwise false with the key as the text.
    virtual bool translate(int32_t language, const std::string& key, std::string& text) = 0;
};
