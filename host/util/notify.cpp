/*
 * Keeps a process-wide list of observers, which each observer joins in its constructor and leaves
 * in its destructor. A delivery calls those enrolled for its type, in the order in which they
 * joined. One that joins during a delivery is first called at the next.
 */
#include "include/host/core/notify.h"

#include <algorithm>
#include <vector>

namespace
{

struct Enrolment
{
    NotificationType type;
    CNotificationBase* observer;
};

std::vector<Enrolment>& Observers()
{
    // Built on first use, so that an observer that is itself a static object can enrol at any
    // time.
    static std::vector<Enrolment> observers;
    return observers;
}

bool IsEnrolled(const CNotificationBase* observer)
{
    // Compares addresses only, so it may be asked about an observer that has been destroyed.
    return std::ranges::any_of(Observers(), [&](const Enrolment& enrolment) { return enrolment.observer == observer; });
}

} // namespace

CNotificationBase::CNotificationBase(NotificationType type)
{
    Observers().push_back({type, this});
}

CNotificationBase::~CNotificationBase()
{
    std::erase_if(Observers(), [this](const Enrolment& enrolment) { return enrolment.observer == this; });
}

bool DeliverNotification(NotificationType type, void* notification, const bool& cancelled)
{
    // An observer may enrol or leave while it is notified: walk a copy, and skip those that have left since.
    std::vector<Enrolment> snapshot = Observers();
    for (const Enrolment& enrolment : snapshot)
    {
        if (enrolment.type == type && IsEnrolled(enrolment.observer))
            enrolment.observer->NotifyPasser(nullptr, notification);
    }
    // The flag is a reference, read after the walk: observers can set it, but doing so doesn't
    // spare the rest the call.
    return !cancelled;
}
