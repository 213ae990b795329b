// The objects of the Write Letters wizard's panes, each bound to its field of the wizard's data.

#include "src/frame/module_instance.h"
#include "src/letters/wizard/write_letter_wizard.h"

namespace
{

// Shorthand for the control kinds and sizes, so that each group in the long calls below reads as
// object, kind, kAt, address, size.
constexpr LONG kRadio = FormBinding::Radio;
constexpr LONG kList = FormBinding::List;
constexpr LONG kEdit = FormBinding::Edit;
constexpr LONG kAt = FormBinding::ByAddress;
// Sizes in bytes, which must match the bound field: 2 for the std::int16_t fields, 1 for
// createOrEdit, a std::uint8_t. With kWord on createOrEdit, the binding would cover the byte after
// it as well.
constexpr LONG kWord = 2;
constexpr LONG kByte = 1;
// Closes the argument list. The groups differ in length, as a radio or list carries a size and an
// edit doesn't, so the end has to be marked.
constexpr int kEnd = 0;

namespace O = WizardObject;

} // namespace

// Picks the set of bindings by form and hands back what Wizard returns. Radios that exclude one
// another are bound to the same field, so the field holds the one choice of the group.
SHORT RunWriteLettersWizard(CWizWriteLetter& wizard, std::int16_t form)
{
    const HINSTANCE module = GetModuleInstance();
    // The fields are bound by address, so this must be a reference to the wizard's own block; a
    // local copy would leave the handlers reading old values.
    CWLWizardData& d = wizard.Data();
    // Both signature texts live in shared buffers outside the wizard's data, and the edits are
    // bound to the buffers themselves.
    Util::TString<char>& name = SignatureNameBuffer();
    Util::TString<char>& title = SignatureTitleBuffer();
    if (form == WizardForm::TransactionLetter)
        return Wizard(module, form, nullptr, &wizard, O::Templates, kList, kAt, &d.templateRow, kWord, O::UseListed,
                      kRadio, kAt, &d.createOrEdit, kByte, O::CreateOrEdit, kRadio, kAt, &d.createOrEdit, kByte,
                      O::SignatureName, kEdit, kAt, &name, O::SignatureTitle, kEdit, kAt, &title, kEnd);
    // The template road has no pane 1906; its panes 1918 and 1919 use id 101 for a text, which takes no binding.
    if (form == WizardForm::Templates)
        return Wizard(module, form, nullptr, &wizard, O::FirstChoice1, kRadio, kAt, &d.firstChoice, kWord,
                      O::FirstChoice2, kRadio, kAt, &d.firstChoice, kWord, O::FirstChoice3, kRadio, kAt, &d.firstChoice,
                      kWord, O::CreateNew, kRadio, kAt, &d.templateAction, kWord, O::Convert, kRadio, kAt,
                      &d.templateAction, kWord, O::ViewOrEdit, kRadio, kAt, &d.templateAction, kWord, O::Organize,
                      kRadio, kAt, &d.templateAction, kWord, O::Templates, kList, kAt, &d.templateRow, kWord,
                      O::KindCollection, kRadio, kAt, &d.letterKind, kWord, O::KindCustomer, kRadio, kAt, &d.letterKind,
                      kWord, O::KindInvoice, kRadio, kAt, &d.letterKind, kWord, O::KindEstimate, kRadio, kAt,
                      &d.letterKind, kWord, O::KindVendor, kRadio, kAt, &d.letterKind, kWord, O::KindEmployee, kRadio,
                      kAt, &d.letterKind, kWord, O::KindOther, kRadio, kAt, &d.letterKind, kWord, O::TemplateName,
                      kEdit, kAt, &d.newTemplateName, O::Document, kEdit, kAt, &d.documentToConvert, kEnd);
    // Forms other than the two above end here. OverdueList and NameList share nameRow, so a row
    // number has a meaning only together with the list being shown.
    return Wizard(module, form, nullptr, &wizard, O::FirstChoice1, kRadio, kAt, &d.firstChoice, kWord, O::FirstChoice2,
                  kRadio, kAt, &d.firstChoice, kWord, O::FirstChoice3, kRadio, kAt, &d.firstChoice, kWord, O::Active,
                  kRadio, kAt, &d.nameStatus, kWord, O::Inactive, kRadio, kAt, &d.nameStatus, kWord, O::Both, kRadio,
                  kAt, &d.nameStatus, kWord, O::PerCustomer, kRadio, kAt, &d.letterPer, kWord, O::PerJob, kRadio, kAt,
                  &d.letterPer, kWord, O::OverdueList, kList, kAt, &d.nameRow, kWord, O::NameList, kList, kAt,
                  &d.nameRow, kWord, O::Templates, kList, kAt, &d.templateRow, kWord, O::UseListed, kRadio, kAt,
                  &d.createOrEdit, kByte, O::CreateOrEdit, kRadio, kAt, &d.createOrEdit, kByte, O::Range1To30, kRadio,
                  kAt, &d.overdueRange, kWord, O::Range31To60, kRadio, kAt, &d.overdueRange, kWord, O::Range61To90,
                  kRadio, kAt, &d.overdueRange, kWord, O::Range1OrMore, kRadio, kAt, &d.overdueRange, kWord,
                  O::Range31OrMore, kRadio, kAt, &d.overdueRange, kWord, O::Range61OrMore, kRadio, kAt, &d.overdueRange,
                  kWord, O::Range91OrMore, kRadio, kAt, &d.overdueRange, kWord, O::SortByName, kRadio, kAt, &d.sort,
                  kWord, O::SortByAmount, kRadio, kAt, &d.sort, kWord, O::SignatureName, kEdit, kAt, &name,
                  O::SignatureTitle, kEdit, kAt, &title, kEnd);
}
