#pragma once

// An update or a replace asked for on the command line is confirmed there: the module's question whether to go on is
// answered yes, and everything else goes to the front end as before.

#include "host/forms/model/stand_in_front_end.h"

namespace Host::Cli
{

class UpdateConfirmation final : public Forms::StandInFrontEnd
{
public:
    /// The update's question by default; the replace's when `replace` is set.
    explicit UpdateConfirmation(bool replace = false);

    SHORT Ask(Forms::MessageRequest& message) override;

private:
    LONG m_question;
};

} // namespace Host::Cli
