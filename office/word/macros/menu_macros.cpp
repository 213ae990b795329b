// The add-in's toolbar and menu, its event handler and its data path, kept in the application for the user.

#include "office/document/text_point.h"
#include "office/document/wordml.h"
#include "office/word/application.h"
#include "office/word/document.h"
#include "office/word/macro_registry.h"
#include "office/word/macros/macros.h"

namespace WordServer::Macros
{

// Registering sets a flag, so a second call changes nothing; the arguments are not looked at.
_variant_t RegisterEventHandler(Application& application, Arguments)
{
    application.AddIn().eventHandler = true;
    return {};
}

// Empties the menu as well, so its items have to be added again after a new CreateToolbars.
_variant_t DeleteToolbars(Application& application, Arguments)
{
    AddInState& addIn = application.AddIn();
    addIn.toolbars = false;
    addIn.toolbarsShown = false;
    addIn.menu.clear();
    return {};
}

_variant_t CreateToolbars(Application& application, Arguments)
{
    application.AddIn().toolbars = true;
    return {};
}

// Copies one flag to the other rather than toggling: after CreateToolbars it gives true however
// often it runs, after DeleteToolbars false.
_variant_t ShowHideToolbars(Application& application, Arguments)
{
    AddInState& addIn = application.AddIn();
    addIn.toolbarsShown = addIn.toolbars;
    return {};
}

_variant_t AddMenuItem(Application& application, Arguments arguments)
{
    // All four texts are needed; a missing one is refused while the item is being built, before
    // the menu changes.
    MenuItem item{Argument<std::string>(arguments, 0), Argument<std::string>(arguments, 1),
                  Argument<std::string>(arguments, 2), Argument<std::string>(arguments, 3)};
    // Checked before the item is stored, so a refused item leaves the menu as it was.
    if (!application.HasMacro(item.macro))
        Refuse("The menu item runs the macro " + item.macro + ", which the add-in does not carry.");
    application.AddIn().menu.push_back(std::move(item));
    return {};
}

_variant_t AddMergeField(Application& application, Arguments arguments)
{
    const std::string keyword = Argument<std::string>(arguments, 0);
    Document* document = application.Active();
    if (!document)
        Refuse("This command is not available because no document is open.");
    pugi::xml_node body = document->Model().Body();
    pugi::xml_node paragraph = body.last_child();
    // The body's last child is often w:sectPr or a table, so the search goes backwards to the
    // nearest paragraph.
    while (paragraph && std::string_view(paragraph.name()) != "w:p")
        paragraph = paragraph.previous_sibling();
    if (!paragraph)
        paragraph = body.insert_child_before("w:p", body.child("w:sectPr"));
    // The offset is the length of the paragraph's text, so the field lands behind what is already
    // there. For the keyword Name the code is " MERGEFIELD Name " and the second text is «Name»;
    // the escapes are the UTF-8 bytes of the two quotation marks.
    Office::InsertFieldAt({paragraph, Office::WordMl::ParagraphText(paragraph).size()}, " MERGEFIELD " + keyword + " ",
                          "\xC2\xAB" + keyword + "\xC2\xBB");
    return {};
}

_variant_t InsertPicture(Application&, Arguments)
{
    Refuse("Pictures are inserted with the word processor's own picture command.");
}

_variant_t SetDataPath(Application& application, Arguments arguments)
{
    application.AddIn().dataPath = Argument<std::string>(arguments, 0);
    return {};
}

_variant_t ShowNotice(Application& application, Arguments)
{
    // The notice about missing values waits in the application until the user sees the letters.
    application.AddIn().noticeShown = true;
    return _variant_t(true);
}

} // namespace WordServer::Macros
