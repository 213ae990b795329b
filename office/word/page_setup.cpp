/*
 * Reads and turns the page orientation through the document's model. The two directions differ:
 * the getter reports the last section alone, while the setter turns every section, after which
 * they agree.
 */
#include "office/word/page_setup.h"

#include "include/platform/word/constants.h"
#include "include/platform/word/dispatch_ids.h"
#include "office/word/document.h"
#include "office/word/server_error.h"

namespace WordServer
{

const Com::DispatchTable<PageSetup>& PageSetup::Table()
{
    using P = PageSetup;
    static const Com::DispatchTable<P> table{
        ServerClass(),
        Com::Property<&P::Orientation, &P::SetOrientation>(Word::DispId::PageSetup::kOrientation, "Orientation"),
    };
    return table;
}

PageSetup::PageSetup(Document& document) : m_document(&document) {}

int32_t PageSetup::Orientation() const
{
    Office::WordDocument& model = m_document->Model();
    // Sections count from 0 here, so of three sections the last is 2. The subtraction relies on
    // the model having at least one section.
    const size_t last = model.Sections().size() - 1;
    return model.GetPageSetup(last).landscape ? Word::wdOrientLandscape : Word::wdOrientPortrait;
}

void PageSetup::SetOrientation(int32_t orientation)
{
    // Checked before the loop, so a refused value leaves every section as it was.
    if (orientation != Word::wdOrientLandscape && orientation != Word::wdOrientPortrait)
        Refuse("The orientation is portrait (0) or landscape (1).");
    Office::WordDocument& model = m_document->Model();
    const size_t sections = model.Sections().size();
    for (size_t section = 0; section < sections; ++section)
        model.SetOrientation(section, orientation == Word::wdOrientLandscape);
}

} // namespace WordServer
