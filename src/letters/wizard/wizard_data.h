/*
 * Holds the state that the panes, the control handlers and the Next steps share, with the ids by
 * which they name panes, forms and objects. The form writes the user's choices straight into the
 * fields through addresses bound when the wizard starts. Handlers then change related fields and
 * redraw objects by id, while the Next steps check the values and store some as preferences.
 * Several radio groups count from 1, so their initial 0 fails the range checks until something is
 * chosen.
 */
#pragma once

// The block that the panes of the Write Letters wizard are bound to, and the panes and objects by id.

#include "include/host/util/tstring.h"

#include <cstdint>
#include <string>

// Must stay at one address while the wizard runs, since the controls are bound to the fields.
// Changing a field's type means changing the size in its bindings too.
struct CWLWizardData
{
    std::int16_t firstChoice = 0;
    /// Pane 1909: 1 new template, 2 convert a document, 3 view or edit, 4 organize.
    std::int16_t templateAction = 0;
    /// 1 active, 2 inactive, 3 both.
    std::int16_t nameStatus = 0;
    /// 1 a letter per customer, 2 per job.
    std::int16_t letterPer = 0;
    // Beside choosing names and templates, this number is added to a base to find the kind's own
    // preference words.
    std::int16_t letterKind = 0;
    // Zero-based row in the template list, or -1 for no selection. It can lie past the end after
    // templates are removed, so it is tested with IsTemplateRow before use.
    std::int16_t templateRow = 0;
    // Shared by the overdue list and the name list; it goes back to 0 when either is sorted or
    // refilled by a control.
    std::int16_t nameRow = 0;
    Util::TString<char> newTemplateName;
    Util::TString<char> documentToConvert;
    // Full path of the template that was viewed, created or converted, set once that step has
    // succeeded.
    std::string newTemplatePath;
    // One of seven ranges, 1 to 7; the Recipients step refuses other values.
    std::int16_t overdueRange = 0;
    std::int16_t sort = 0;
    // The pane whose step led to the new-template panes: ViewOrEdit, NewTemplate or Convert.
    std::int16_t returnPane = 0;
    std::uint8_t hideOrganize = 0;
    /// Pane 1906: 0 use the selected template, 1 create or edit one.
    std::uint8_t createOrEdit = 0;
    // Keeps templateRow while CreateOrEdit has it at -1, so that UseListed can put it back.
    std::int16_t savedTemplateRow = 0;
};

namespace WizardPane
{
inline constexpr std::int16_t Recipients = 1904;
inline constexpr std::int16_t OverdueRecipients = 1905;
inline constexpr std::int16_t ChooseTemplate = 1906;
inline constexpr std::int16_t NameRecipients = 1908;
inline constexpr std::int16_t TemplateAction = 1909;
inline constexpr std::int16_t ViewOrEdit = 1910;
inline constexpr std::int16_t NewTemplate = 1911;
inline constexpr std::int16_t Convert = 1912;
inline constexpr std::int16_t Organize = 1913;
inline constexpr std::int16_t Signature = 1914;
inline constexpr std::int16_t PrintEnvelopes = 1916;
inline constexpr std::int16_t Review = 1917;
inline constexpr std::int16_t UseNewTemplate = 1918;
inline constexpr std::int16_t UseNewInvoiceTemplate = 1919;
inline constexpr std::int16_t First = Recipients;
// Spans the ids 1904 to 1919, which makes 16, counting the unnamed 1907 and 1915.
inline constexpr std::size_t Count = 16;
} // namespace WizardPane

namespace WizardForm
{
inline constexpr std::int16_t TransactionLetter = 1901;
inline constexpr std::int16_t Collection = 1990;
inline constexpr std::int16_t Names = 1991;
inline constexpr std::int16_t Templates = 1992;
inline constexpr std::int16_t CallersType = 1993;
} // namespace WizardForm

namespace WizardObject
{
inline constexpr std::int16_t FirstChoice1 = 1931;
inline constexpr std::int16_t FirstChoice2 = 1932;
inline constexpr std::int16_t FirstChoice3 = 1933;
inline constexpr std::int16_t ViewOrEdit = 1934;
inline constexpr std::int16_t Organize = 1936;
inline constexpr std::int16_t CreateNew = 1937;
inline constexpr std::int16_t Convert = 1938;
// Active to PerJob must stay consecutive, because OnControlChanged tests them as one range.
inline constexpr std::int16_t Active = 1939;
inline constexpr std::int16_t Inactive = 1940;
inline constexpr std::int16_t Both = 1941;
inline constexpr std::int16_t PerCustomer = 1942;
inline constexpr std::int16_t PerJob = 1943;
inline constexpr std::int16_t TemplateName = 1945;
inline constexpr std::int16_t Templates = 1946;
inline constexpr std::int16_t KindCustomer = 1947;
inline constexpr std::int16_t KindVendor = 1948;
inline constexpr std::int16_t KindEmployee = 1949;
inline constexpr std::int16_t KindOther = 1950;
inline constexpr std::int16_t KindCollection = 1952;
inline constexpr std::int16_t Duplicate = 1953;
inline constexpr std::int16_t Rename = 1954;
inline constexpr std::int16_t Move = 1955;
inline constexpr std::int16_t Delete = 1956;
inline constexpr std::int16_t MarkAll = 1957;
inline constexpr std::int16_t UnmarkAll = 1958;
inline constexpr std::int16_t Range1To30 = 1959;
inline constexpr std::int16_t Range31To60 = 1960;
inline constexpr std::int16_t Range61To90 = 1961;
inline constexpr std::int16_t Range1OrMore = 1962;
inline constexpr std::int16_t Range31OrMore = 1963;
inline constexpr std::int16_t Range61OrMore = 1964;
inline constexpr std::int16_t Range91OrMore = 1965;
inline constexpr std::int16_t SortByName = 1966;
inline constexpr std::int16_t SortByAmount = 1967;
inline constexpr std::int16_t OverdueList = 1968;
inline constexpr std::int16_t LetterPerText = 1970;
inline constexpr std::int16_t NameList = 1971;
inline constexpr std::int16_t SelectedName = 1972;
inline constexpr std::int16_t Document = 1973;
inline constexpr std::int16_t Browse = 1974;
inline constexpr std::int16_t SignatureName = 1975;
inline constexpr std::int16_t SignatureTitle = 1976;
inline constexpr std::int16_t OverdueSummary = 1977;
inline constexpr std::int16_t LegalNote = 1980;
inline constexpr std::int16_t KindInvoice = 1981;
inline constexpr std::int16_t KindEstimate = 1982;
inline constexpr std::int16_t CreateOrEdit = 1994;
// The same number as FirstStatic: what 101 is depends on the pane, so code that handles it checks
// the pane first.
inline constexpr std::int16_t UseListed = 101;
inline constexpr std::int16_t FirstStatic = 101;
inline constexpr std::int16_t SecondStatic = 102;
} // namespace WizardObject
