/*
 * Declares the dispatch object through which callers format the characters of a range. Getters
 * return variants while setters take plain types, and both work through the range that the object
 * holds.
 */
#pragma once

// The font of a range's cells.

#include "include/platform/com/dispatch_object.h"
#include "include/platform/excel/interfaces.h"

#include <string>

namespace ExcelServer
{

class Range;

class Font : public Com::DispatchObject<Font, Excel::Font>
{
public:
    static const Com::DispatchTable<Font>& Table();

    explicit Font(_com_ptr_t<Range> range);

    _variant_t Bold();
    void SetBold(bool bold);
    _variant_t Italic();
    void SetItalic(bool italic);
    _variant_t Size();
    void SetSize(double points);
    _variant_t Name();
    void SetName(const std::string& name);
    _variant_t Color();
    void SetColor(int32_t bgr);
    _variant_t ColorIndex();
    void SetColorIndex(int32_t index);
    _variant_t FontStyle();
    void SetFontStyle(const std::string& style);
    _variant_t Underline();
    void SetUnderline(int32_t style);
    _variant_t Strikethrough();
    void SetStrikethrough(bool on);
    _variant_t Superscript();
    void SetSuperscript(bool on);
    _variant_t Subscript();
    void SetSubscript(bool on);

private:
    // Defined in font.cpp, so these two templates can be used only from there. Read takes a const
    // font and returns a variant; Change takes a font that it may modify.
    template <class Reader>
    _variant_t Read(Reader read);
    template <class Changer>
    void Change(Changer change);

    // Keeps the range alive as long as the font object; it must not be null, since the methods use
    // it without a test.
    _com_ptr_t<Range> m_range;
};

} // namespace ExcelServer
