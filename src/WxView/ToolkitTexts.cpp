/*
 * Looks up GTK's translations through wxTranslations objects of its own, one per language, so the
 * program's global translations stay untouched. A catalogue is loaded at the first request for its
 * language and reused afterwards; stockButtonText maps two button ids onto the same lookup.
 */
#include "WxView/ToolkitTexts.h"

#include "WxView/ModelSnapshot.h"

#include <wx/defs.h>
#include <wx/log.h>
#include <wx/translation.h>

#include <map>
#include <memory>

namespace wxview {

std::u16string toolkitText(const std::string& original, const std::string& language)
{
    // GTK's own catalogue gives its buttons and its windows' menu their texts.
    static const char* const kDomain = "gtk30";
    static std::map<std::string, std::unique_ptr<wxTranslations>> catalogues;
    std::unique_ptr<wxTranslations>& catalogue = catalogues[language];
    if (!catalogue) {
        // The lookup path is shared by all catalogues, so it is added only once.
        static bool searched = false;
        if (!searched) {
            wxFileTranslationsLoader::AddCatalogLookupPathPrefix("/usr/share/locale");
            searched = true;
        }
        catalogue.reset(new wxTranslations);
        catalogue->SetLanguage(wxString::FromUTF8(language.c_str()));
        wxLogNull quiet;
        catalogue->AddCatalog(kDomain);
    }
    const wxString asked = wxString::FromUTF8(original.c_str());
    // Null means no translation was found, also when the catalogue did not load; the original text
    // then serves.
    const wxString* translated = catalogue->GetTranslatedString(asked, kDomain);
    wxString text = translated ? *translated : asked;
    // The toolkit marks the mnemonic with "_", wx with "&".
    text.Replace("&", "&&");
    // Comes after the doubling of "&", which would otherwise double the new mark too: "_OK"
    // becomes "&OK".
    text.Replace("_", "&");
    return fromUtf8(std::string(text.utf8_str()));
}

std::u16string stockButtonText(int id, const std::string& language)
{
    if (id == wxID_OK)
        return toolkitText("_OK", language);
    if (id == wxID_CANCEL)
        return toolkitText("_Cancel", language);
    return std::u16string();
}

} // namespace wxview
