/*
 * Passes two switches between dispatch callers and the application. Nothing is stored here:
 * getters and setters go straight to Application::Option and SetOption, so objects made for the
 * same application show the same values. Each dispatch id serves twice, as the property's id in
 * the table and as the key of the setting.
 */
#include "office/word/options.h"

#include "include/platform/word/dispatch_ids.h"
#include "office/word/application.h"
#include "office/word/server_error.h"

namespace WordServer
{

namespace Id = Word::DispId::Options;

const Com::DispatchTable<Options>& Options::Table()
{
    using O = Options;
    static const Com::DispatchTable<O> table{
        ServerClass(),
        Com::Property<&O::CheckSpellingAsYouType, &O::SetCheckSpellingAsYouType>(Id::kCheckSpellingAsYouType,
                                                                                 "CheckSpellingAsYouType"),
        Com::Property<&O::CheckGrammarAsYouType, &O::SetCheckGrammarAsYouType>(Id::kCheckGrammarAsYouType,
                                                                               "CheckGrammarAsYouType"),
    };
    return table;
}

Options::Options(Application& application) : m_application(&application) {}

bool Options::CheckSpellingAsYouType() const
{
    return m_application->Option(Id::kCheckSpellingAsYouType);
}

void Options::SetCheckSpellingAsYouType(bool on)
{
    // The key must be the one the getter uses, or a value written here would not be read back.
    m_application->SetOption(Id::kCheckSpellingAsYouType, on);
}

bool Options::CheckGrammarAsYouType() const
{
    return m_application->Option(Id::kCheckGrammarAsYouType);
}

void Options::SetCheckGrammarAsYouType(bool on)
{
    m_application->SetOption(Id::kCheckGrammarAsYouType, on);
}

} // namespace WordServer
