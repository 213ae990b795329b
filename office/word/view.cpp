/*
 * Passes reads and writes of the view type through to the application, which holds the value, so
 * this object keeps no copy that could go stale.
 */
#include "office/word/view.h"

#include "include/platform/word/dispatch_ids.h"
#include "office/word/application.h"
#include "office/word/server_error.h"

namespace WordServer
{

namespace
{
constexpr int32_t kFirstViewType = 1;
constexpr int32_t kLastViewType = 7;
} // namespace

const Com::DispatchTable<View>& View::Table()
{
    using V = View;
    static const Com::DispatchTable<V> table{
        ServerClass(),
        Com::Property<&V::Type, &V::SetType>(Word::DispId::View::kType, "Type"),
    };
    return table;
}

View::View(Application& application) : m_application(&application) {}

int32_t View::Type() const
{
    m_application->CheckRunning();
    return m_application->ViewType();
}

void View::SetType(int32_t type)
{
    m_application->CheckRunning();
    // Both ends belong to the range: 1 and 7 are taken, 0 and 8 are refused, before the
    // application's value is touched.
    if (type < kFirstViewType || type > kLastViewType)
        Refuse("The view type is not one of the window's views.");
    m_application->ViewType() = type;
}

} // namespace WordServer
