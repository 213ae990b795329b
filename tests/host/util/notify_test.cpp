/*
 * Checks that SendNotification reaches the observers alive at that moment and returns false once
 * one of them has cancelled. Observers are CNotify subclasses that take part simply by existing:
 * the tests never register them, and destroying one ends its deliveries. A notification travels by
 * reference, so a Cancel inside OnNotify shows in the sender's result.
 */
#include "include/host/core/notify.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

/// Observes both kinds, as the Excel drawer does, and cancels what asks it to stop.
class Drawer final : public CNotify<CNotifyUI>, public CNotify<CNotifyDataAboutToCloseSystem>
{
public:
    void OnNotify(CNotifyUI& notification) override
    {
        if (notification.kind == CNotifyUI::kCloseRequested)
        {
            notification.Cancel();
            m_closeRequested = true;
        }
    }

    void OnNotify(CNotifyDataAboutToCloseSystem& notification) override
    {
        notification.Cancel();
        m_closeRequested = true;
    }

    bool m_closeRequested = false;
};

TEST(HostNotifications, ObserversCancelWhatTheyMustAndLeaveTheRest)
{
    Drawer drawer;
    // Drawer looks at the kind before it cancels, so this one comes back uncancelled and the
    // result stays true.
    CNotifyUI otherKind{1};
    EXPECT_TRUE(SendNotification(otherKind));
    EXPECT_FALSE(drawer.m_closeRequested);

    CNotifyDataAboutToCloseSystem closing;
    EXPECT_FALSE(SendNotification(closing));
    EXPECT_TRUE(drawer.m_closeRequested);

    CNotifyUI stop{CNotifyUI::kCloseRequested};
    EXPECT_FALSE(SendNotification(stop));
}

TEST(HostNotifications, AnObserverThatIsGoneHearsNothing)
{
    auto drawer = std::make_unique<Drawer>();
    drawer.reset();
    CNotifyDataAboutToCloseSystem closing;
    EXPECT_TRUE(SendNotification(closing));
}

/// Destroys another observer while it is notified.
class Closer final : public CNotify<CNotifyDataAboutToCloseSystem>
{
public:
    explicit Closer(std::unique_ptr<Drawer>& victim) : m_victim(victim) {}
    void OnNotify(CNotifyDataAboutToCloseSystem&) override { m_victim.reset(); }

private:
    // Refers to the test's own pointer, so the reset in OnNotify leaves that variable null.
    std::unique_ptr<Drawer>& m_victim;
};

TEST(HostNotifications, ObserversMayLeaveDuringADelivery)
{
    auto drawer = std::make_unique<Drawer>();
    Closer closer(drawer);
    // Created after the closer; it must still be reached although an earlier observer vanishes in
    // mid-delivery.
    auto later = std::make_unique<Drawer>();
    CNotifyDataAboutToCloseSystem closing;
    EXPECT_FALSE(SendNotification(closing));
    EXPECT_EQ(drawer, nullptr);
    EXPECT_TRUE(later->m_closeRequested);
}

} // namespace
