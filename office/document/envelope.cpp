/*
 * Adds one envelope page to a spool document, with an optional return address at the top and the
 * recipient's address further down. The size is looked up by name in a fixed table and written
 * into the properties of the section that holds the page. A blank spool gives its own section to
 * the first envelope; after that, each page closes the section before it and opens a new one. The
 * address lines are ordinary paragraphs placed by indent and spacing, put in just before the
 * body's section properties.
 */
#include "office/document/envelope.h"

#include "office/document/document_error.h"
#include "office/document/section_properties.h"
#include "office/document/wordml.h"
#include "office/document/xml_text.h"

#include <algorithm>
#include <array>

namespace Office
{
namespace
{

using namespace WordMl;

constexpr int32_t kTwipsPerInch = 1440;
constexpr int32_t kThousandthsPerInch = 1000;
constexpr int32_t kTenthsOfMillimetrePerInch = 254;
constexpr int32_t kTenthsPerMillimetre = 10;

/// Sides in thousandths of an inch or in whole millimetres, to the nearest twip.
constexpr int32_t Thousandths(int32_t thousandths)
{
    // Integer division cuts off the fraction, so half the divisor is added first. This rounds
    // correctly only for sizes that are not negative.
    return (thousandths * kTwipsPerInch + kThousandthsPerInch / 2) / kThousandthsPerInch;
}

// Works in tenths of a millimetre because an inch is 25.4 mm, which is not a whole number. For 110
// mm: 1584000 + 127, divided by 254, gives 6236 twips.
constexpr int32_t Millimetres(int32_t millimetres)
{
    return (millimetres * kTenthsPerMillimetre * kTwipsPerInch + kTenthsOfMillimetrePerInch / 2) /
           kTenthsOfMillimetrePerInch;
}

constexpr int32_t Inches(int32_t inches)
{
    return inches * kTwipsPerInch;
}

// The longer side stands first, since SetEnvelopePage uses it as the page width. Some entries
// share their measures, such as DL and E65, so a size can be told only by its name.
constexpr std::array kEnvelopeSizes{
    EnvelopeSize{"Size 6 3/4", Thousandths(6500), Thousandths(3625)},
    EnvelopeSize{"Size 9", Thousandths(8875), Thousandths(3875)},
    EnvelopeSize{"Size 10", Thousandths(9500), Thousandths(4125)},
    EnvelopeSize{"Size 11", Thousandths(10375), Thousandths(4500)},
    EnvelopeSize{"Size 12", Inches(11), Thousandths(4750)},
    EnvelopeSize{"Size 14", Thousandths(11500), Inches(5)},
    EnvelopeSize{"B4", Millimetres(353), Millimetres(250)},
    EnvelopeSize{"B5", Millimetres(250), Millimetres(176)},
    EnvelopeSize{"B6", Millimetres(176), Millimetres(125)},
    EnvelopeSize{"C3", Millimetres(458), Millimetres(324)},
    EnvelopeSize{"C4", Millimetres(324), Millimetres(229)},
    EnvelopeSize{"C5", Millimetres(229), Millimetres(162)},
    EnvelopeSize{"C6", Millimetres(162), Millimetres(114)},
    EnvelopeSize{"C65", Millimetres(229), Millimetres(114)},
    EnvelopeSize{"DL", Millimetres(220), Millimetres(110)},
    EnvelopeSize{"E4", Millimetres(310), Millimetres(220)},
    EnvelopeSize{"E5", Millimetres(220), Millimetres(155)},
    EnvelopeSize{"E6", Millimetres(155), Millimetres(110)},
    EnvelopeSize{"E65", Millimetres(220), Millimetres(110)},
    EnvelopeSize{"Italian", Millimetres(230), Millimetres(110)},
    EnvelopeSize{"M5", Millimetres(223), Millimetres(155)},
    EnvelopeSize{"M65", Millimetres(223), Millimetres(112)},
    EnvelopeSize{"Monarch", Thousandths(7500), Thousandths(3875)},
    EnvelopeSize{"US Legal", Inches(14), Thousandths(8500)},
    EnvelopeSize{"US Letter", Inches(11), Thousandths(8500)},
};

/// Where the parts of an envelope go, as shares of its sides: the address a little left of the middle, a little
/// below it; margins small enough for the return address to sit in the corner.
constexpr double kAddressFromLeft = 0.42;
constexpr double kAddressFromTop = 0.45;
constexpr int32_t kMarginTwips = Thousandths(400);
/// Envelopes carry no header or footer text.
constexpr int32_t kHeaderDistanceTwips = Thousandths(200);

// A body without children is blank too. A table, or any other element besides paragraphs and
// section properties, counts as content.
bool IsBlank(pugi::xml_node body)
{
    for (pugi::xml_node child = body.first_child(); child; child = child.next_sibling())
    {
        const std::string_view name = child.name();
        if (name == kSectionProperties)
            continue;
        if (name != kParagraph || !ParagraphText(child).empty())
            return false;
    }
    return true;
}

// Starts again from the first paragraph each time, because a removed node can't lead to its next
// sibling.
void RemoveParagraphs(pugi::xml_node body)
{
    for (pugi::xml_node child = body.child(kParagraph); child; child = body.child(kParagraph))
        body.remove_child(child);
}

/// Ends the section so far in the last paragraph and gives the body new properties for the page that follows.
pugi::xml_node StartNewSection(pugi::xml_node body)
{
    pugi::xml_node final = body.child(kSectionProperties);
    pugi::xml_node last = final.previous_sibling();
    // A section ends in the properties of a paragraph, so one is added when the body ends in
    // something else, such as a table.
    if (!last || std::string_view(last.name()) != kParagraph)
        last = body.insert_child_before(kParagraph, final);
    FirstChildOrNew(last, kParagraphProperties).append_move(final);
    // The body has lost its own properties to the paragraph by now. The copy goes to the end,
    // where the format wants them, and keeps the old settings until the caller changes them.
    pugi::xml_node next = body.append_copy(last.child(kParagraphProperties).child(kSectionProperties));
    StartSectionOnNewPage(next);
    return next;
}

void SetEnvelopePage(pugi::xml_node section, const EnvelopeSize& size)
{
    pugi::xml_node page = SectionChild(section, "w:pgSz");
    // Cleared first, so that no attribute of the former page remains or appears twice.
    page.remove_attributes();
    page.append_attribute("w:w") = size.longSideTwips;
    page.append_attribute("w:h") = size.shortSideTwips;
    page.append_attribute("w:orient") = "landscape";
    pugi::xml_node margins = SectionChild(section, "w:pgMar");
    margins.remove_attributes();
    for (const char* side : {"w:top", "w:right", "w:bottom", "w:left"})
        margins.append_attribute(side) = kMarginTwips;
    margins.append_attribute("w:header") = kHeaderDistanceTwips;
    margins.append_attribute("w:footer") = kHeaderDistanceTwips;
    margins.append_attribute("w:gutter") = 0;
}

// Spacing is set to zero so that the document's default spacing does not pull the lines apart. An
// empty text still makes a paragraph, which keeps a blank line in an address.
pugi::xml_node AddLine(pugi::xml_node body, pugi::xml_node before, std::string_view text)
{
    pugi::xml_node paragraph = body.insert_child_before(kParagraph, before);
    pugi::xml_node spacing = paragraph.append_child(kParagraphProperties).append_child("w:spacing");
    spacing.append_attribute("w:before") = 0;
    spacing.append_attribute("w:after") = 0;
    if (!text.empty())
        InsertRun(paragraph, {}, {}, text);
    return paragraph;
}

// Writes one paragraph for each line; the space before goes to the first alone, the indent to all.
// Inserting before the same node keeps the lines in order. An empty text gives one empty
// paragraph, and a line feed at the end gives an empty last one.
void AddLines(pugi::xml_node body, pugi::xml_node before, std::string_view text, int32_t indentTwips,
              int32_t spaceBeforeTwips)
{
    bool first = true;
    size_t start = 0;
    while (true)
    {
        const size_t end = text.find('\n', start);
        // On the last line `end` is npos, and substr cuts the huge length down to what is left.
        pugi::xml_node paragraph = AddLine(body, before, text.substr(start, end - start));
        pugi::xml_node properties = paragraph.child(kParagraphProperties);
        if (first && spaceBeforeTwips > 0)
            properties.child("w:spacing").attribute("w:before") = spaceBeforeTwips;
        if (indentTwips > 0)
            properties.append_child("w:ind").append_attribute("w:left") = indentTwips;
        first = false;
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
}

// Must count as AddLines splits, one more than the line feeds, since the position of the address
// rests on it.
size_t CountLines(std::string_view text)
{
    size_t lines = 1;
    for (char c : text)
        lines += c == '\n' ? 1 : 0;
    return lines;
}

} // namespace

std::span<const EnvelopeSize> EnvelopeSizes()
{
    return kEnvelopeSizes;
}

// The name must match exactly, capitals included. The pointer leads into the constant table, so it
// stays valid and is not to be freed.
const EnvelopeSize* FindEnvelopeSize(std::string_view name)
{
    for (const EnvelopeSize& size : kEnvelopeSizes)
        if (size.name == name)
            return &size;
    return nullptr;
}

void AppendEnvelopePage(WordDocument& spool, const EnvelopePage& page)
{
    // Looked up before the spool is touched, so an unknown size throws and leaves the document
    // unchanged.
    const EnvelopeSize* size = FindEnvelopeSize(page.sizeName);
    if (!size)
        throw DocumentError(DocumentFault::BadData, "there is no envelope size " + page.sizeName);
    pugi::xml_node body = spool.Body();
    spool.Sections();
    pugi::xml_node section = body.child(kSectionProperties);
    // Using the existing section for the first envelope avoids an empty page in front of it.
    if (IsBlank(body))
        RemoveParagraphs(body);
    else
        section = StartNewSection(body);
    SetEnvelopePage(section, *size);

    // A line is about a sixth of an inch; the address starts below the middle whatever the return address takes.
    constexpr int32_t kLineTwips = kTwipsPerInch / 6;
    // Cleaned before counting, so that the lines counted are the lines written.
    const std::string returnAddress = page.printReturnAddress ? XmlSafeText(page.returnAddress) : std::string();
    // Without a return address this must be 0, as CountLines would answer 1 for an empty text.
    const auto usedLines = static_cast<int32_t>(page.printReturnAddress ? CountLines(returnAddress) : 0);
    if (page.printReturnAddress)
        AddLines(body, section, returnAddress, 0, 0);
    // Measured from the top margin, where the text begins. For DL: 45% of 6236 is 2806, less the
    // margin of 576 gives 2230.
    const auto addressTop = static_cast<int32_t>(size->shortSideTwips * kAddressFromTop) - kMarginTwips;
    // The return address has already pushed the text down, so its lines are taken off the space:
    // for DL, three lines of 240 leave 2230 - 720 = 1510 twips. A long return address can use up
    // all of it, and then one line's height still keeps the two apart.
    AddLines(body, section, XmlSafeText(page.address), static_cast<int32_t>(size->longSideTwips * kAddressFromLeft),
             std::max(addressTop - usedLines * kLineTwips, kLineTwips));
}

} // namespace Office
