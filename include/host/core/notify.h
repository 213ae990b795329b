#pragma once

// The host's notifications. An observer derives from CNotify<T> for each kind T it wants, and receives every
// notification of that kind in OnNotify for as long as it lives. Some notifications ask for permission: an observer
// that calls Cancel() on one tells the sender not to go ahead.

#include "include/platform/windows/types.h"

enum class NotificationType : std::int32_t
{
    UserInterface = 1,
    DataAboutToCloseSystem = 2,
};

/// A change in the host's user interface. Kind 2 asks the windows that draw a report to stop.
struct CNotifyUI
{
    static constexpr NotificationType kType = NotificationType::UserInterface;
    static constexpr LONG kCloseRequested = 2;

    LONG kind = 0;
    bool cancelled = false;

    void Cancel() { cancelled = true; }
};

/// The company file is about to close; an observer that is using it may ask the host to wait.
struct CNotifyDataAboutToCloseSystem
{
    static constexpr NotificationType kType = NotificationType::DataAboutToCloseSystem;

    bool cancelled = false;

    void Cancel() { cancelled = true; }
};

/// An observer of one kind of notification, enrolled with the host while it lives.
class CNotificationBase
{
public:
    CNotificationBase(const CNotificationBase&) = delete;
    CNotificationBase& operator=(const CNotificationBase&) = delete;
    virtual ~CNotificationBase();
    /// Hands a notification of the observer's kind on to its typed handler.
    virtual void NotifyPasser(CNotificationBase* sender, const void* notification) = 0;

protected:
    explicit CNotificationBase(NotificationType type);
};

template <class T>
class CNotify : public CNotificationBase
{
public:
    CNotify() : CNotificationBase(T::kType) {}

    void NotifyPasser(CNotificationBase*, const void* notification) override
    {
        OnNotify(*static_cast<T*>(const_cast<void*>(notification)));
    }

    virtual void OnNotify(T&) {}
};

/// Delivers the notification to every observer of its kind, in the order they were enrolled. Observers may come
/// and go during the delivery. Answers false when one of them cancelled it.
bool DeliverNotification(NotificationType type, void* notification, const bool& cancelled);

template <class T>
bool SendNotification(T& notification)
{
    return DeliverNotification(T::kType, &notification, notification.cancelled);
}
