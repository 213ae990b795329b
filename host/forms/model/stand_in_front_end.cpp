/*
 * Swaps itself in as the current front end and swaps the replaced one back at its end, so nested
 * ones must end in reverse order.
 */
#include "host/forms/model/stand_in_front_end.h"

namespace Forms
{

StandInFrontEnd::StandInFrontEnd() : m_replaced(CurrentFrontEnd())
{
    SetFrontEnd(this);
}

StandInFrontEnd::~StandInFrontEnd()
{
    SetFrontEnd(&m_replaced);
}

} // namespace Forms
