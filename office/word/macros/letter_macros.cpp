// The macros that work on templates and merged letters: the letter type a template carries, the detail tables of
// the letters, and the envelopes.

#include "office/document/detail_table.h"
#include "office/document/document_error.h"
#include "office/document/envelope.h"
#include "office/word/application.h"
#include "office/word/document.h"
#include "office/word/document_presenter.h"
#include "office/word/field_menu.h"
#include "office/word/macros/macros.h"

#include <string>

namespace WordServer::Macros
{

namespace
{

Document& ActiveDocument(Application& application)
{
    Document* document = application.Active();
    if (!document)
        Refuse("This command is not available because no document is open.");
    return *document;
}

} // namespace

_variant_t SetLetterType(Application& application, int32_t type)
{
    ActiveDocument(application).Model().SetCustomProperty(kLetterTypeProperty, std::to_string(type));
    return {};
}

_variant_t PostProcessLetters(Application& application, Arguments)
{
    // The merge already gives each letter its own section and page; the letters start with no table converted.
    ActiveDocument(application).DetailTableCursor() = {};
    return {};
}

_variant_t ConvertToTable(Application& application, Arguments arguments)
{
    const int32_t rows = Argument<int32_t>(arguments, 0);
    const int32_t columns = Argument<int32_t>(arguments, 1);
    const bool bordered = Argument<bool>(arguments, 2);
    if (rows < 1 || columns < 1)
        Refuse("A table has at least one row and one column.");
    Document& document = ActiveDocument(application);
    Office::WordDocument& model = document.Model();
    const size_t section = model.Sections().size() - 1;
    const Office::DetailTableShape shape{static_cast<size_t>(rows), static_cast<size_t>(columns), bordered,
                                         model.GetPageSetup(section).TextWidthTwips()};
    pugi::xml_node& cursor = document.DetailTableCursor();
    const pugi::xml_node from = cursor ? cursor : model.Body().first_child();
    const pugi::xml_node next = Office::ConvertNextDetailTable(model.Body(), from, shape);
    if (!next)
        Refuse("The letters hold no further table to convert.");
    cursor = next;
    return {};
}

_variant_t PrintEnvelope(Application& application, Arguments arguments)
{
    const bool isLast = Argument<bool>(arguments, 0);
    Office::EnvelopePage page;
    page.printReturnAddress = Argument<bool>(arguments, 1);
    // The delivery-point barcode (argument 2) is printed by the printer driver's own envelope feed, not the page.
    page.sizeName = Argument<std::string>(arguments, 3);
    page.returnAddress = Argument<std::string>(arguments, 4);
    page.address = Argument<std::string>(arguments, 5);
    if (!Office::FindEnvelopeSize(page.sizeName))
        return _variant_t(false);
    AddInState& addIn = application.AddIn();
    if (!addIn.envelopes)
        addIn.envelopes = &application.Adopt(Office::WordDocument::CreateBlank(), {}, false);
    Document& spool = *addIn.envelopes;
    Office::AppendEnvelopePage(spool.Model(), page);
    if (isLast)
    {
        // The finished envelopes are the user's to print: they stay open and shown, and the next run starts anew.
        spool.GiveToUser();
        addIn.envelopes = nullptr;
        application.MakeActive(spool);
        // Word that is shown already shows its new document; a hidden one shows it as it comes up.
        const bool shown = application.Visible();
        application.SetVisible(true);
        if (DocumentPresenter* presenter = CurrentDocumentPresenter(); presenter != nullptr && shown)
            presenter->Show(application, spool);
    }
    return _variant_t(true);
}

} // namespace WordServer::Macros
