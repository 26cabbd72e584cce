#pragma once
// The toolkit's own texts (its buttons', its windows' menu) in a language of the windows, read
// from the toolkit's catalogue for the language asked, whatever the process's locale.

#include <string>

namespace wxview {

// The toolkit's own translation of one of its texts ("Minimize", "Close", "_OK") into a language
// ("en", "zh_CN"), the text itself where it has none (its mnemonic marked with "&"). On wx's
// thread.
std::u16string toolkitText(const std::string& original, const std::string& language);
// The toolkit's own text of its OK or Cancel button (wxID_OK, wxID_CANCEL) in a language, with
// its mnemonic; empty when the toolkit has none. On wx's thread.
std::u16string stockButtonText(int id, const std::string& language);

} // namespace wxview
