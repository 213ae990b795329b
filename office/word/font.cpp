/*
 * Reads and sets the font size in the application's typing state and keeps no copy, so the Font
 * objects of one application agree.
 */
#include "office/word/font.h"

#include "include/platform/word/dispatch_ids.h"
#include "office/word/application.h"
#include "office/word/server_error.h"

namespace WordServer
{

namespace
{
constexpr float kSmallest = 1;
constexpr float kLargest = 1638;
constexpr float kDefaultSize = 12;
} // namespace

const Com::DispatchTable<Font>& Font::Table()
{
    using F = Font;
    static const Com::DispatchTable<F> table{
        ServerClass(),
        Com::Property<&F::Size, &F::SetSize>(Word::DispId::Font::kSize, "Size"),
    };
    return table;
}

Font::Font(Application& application) : m_application(&application) {}

float Font::Size() const
{
    m_application->CheckRunning();
    const float size = m_application->Typing().fontSize;
    // A stored size of 0 or less means that none is set; 12 is answered then, but not stored.
    return size > 0 ? size : kDefaultSize;
}

void Font::SetSize(float size)
{
    m_application->CheckRunning();
    // Both limits are allowed: 1 and 1638 pass, while 0.5 is refused and leaves the stored size
    // unchanged.
    if (size < kSmallest || size > kLargest)
        Refuse("The font size must be between 1 and 1638 points.");
    m_application->Typing().fontSize = size;
}

} // namespace WordServer
