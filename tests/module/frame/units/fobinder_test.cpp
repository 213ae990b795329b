/*
 * Exercises FOBinder, which reads and writes a bound property through callbacks supplied by its
 * owner, and the functors that carry those callbacks. Dialog plays the owner and records what
 * reaches it, so the tests compare the binder's answers with Dialog's members. The binder takes
 * setter, getter, validator, adviser and unadviser in that order, and the last three can be left
 * out. The tests declare the dialog before the binder, so that it outlives the functors bound to
 * it.
 */
#include "include/host/forms/fobinder.h"
#include "include/host/util/tstring.h"
#include "tests/support/trace/recording_trace_sink.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

using Text = Util::TString<char>;

enum class Handling : std::int32_t
{
    Keep,
    Replace,
};

/// A dialog object with one bound property, as the import dialogs bind theirs.
class Dialog
{
public:
    LONG Validate(const Text& value) { return value.IsEmpty() ? kRefused : 0; }
    LONG Set(const Text& value, CBFunctor0 originator)
    {
        m_name = value;
        // Records only whether an originator came along, not the functor itself.
        m_originators.push_back(bool(originator));
        return 0;
    }
    // Returns a reference, so that a test can follow the address of m_name through the binder.
    const Text& Get() { return m_name; }
    void Advise(CBFunctor0 sink) { m_sinks.push_back(sink); }
    // Takes off the latest sink without looking at the argument, so an Advise must have come
    // first.
    void Unadvise(CBFunctor0) { m_sinks.pop_back(); }
    void Changed() { ++m_changes; }

    static constexpr LONG kRefused = MakeHResult(0x80040000 + 14);
    Text m_name = "Acme";
    std::vector<bool> m_originators;
    std::vector<CBFunctor0> m_sinks;
    int m_changes = 0;
};

using NameBinder = FOBinder<Text>;

NameBinder::Setter SetterOf(Dialog& dialog)
{
    return {dialog, &Dialog::Set};
}

NameBinder::Getter GetterOf(Dialog& dialog)
{
    return {dialog, &Dialog::Get};
}

TEST(FormBinder, ForwardsToTheDialogsCallbacks)
{
    Dialog dialog;
    // Held through the untyped base, whose Refresh passes the value on as a plain const void
    // pointer.
    std::unique_ptr<FOBinderVoidStar> held = std::make_unique<NameBinder>(
        SetterOf(dialog), GetterOf(dialog), NameBinder::Validator(dialog, &Dialog::Validate),
        NameBinder::Adviser(dialog, &Dialog::Advise), NameBinder::Adviser(dialog, &Dialog::Unadvise));
    auto& binder = static_cast<NameBinder&>(*held);

    EXPECT_EQ(binder.Validate(""), Dialog::kRefused);
    EXPECT_EQ(binder.Validate("Bolt & Nut"), 0);
    EXPECT_EQ(binder.Set("Bolt & Nut", CBFunctor0(dialog, &Dialog::Changed)), 0);
    EXPECT_STREQ(binder.Get().c_str(), "Bolt & Nut");
    EXPECT_EQ(dialog.m_originators, std::vector<bool>{true});

    const void* refreshed = nullptr;
    // Writes through a reference to refreshed, so the pointer is seen outside the functor. The 9
    // shows that the receiver's result comes back through Refresh.
    struct Receiver
    {
        const void*& seen;
        LONG Receive(const void* value)
        {
            seen = value;
            return 9;
        }
    } receiver{refreshed};
    EXPECT_EQ(held->Refresh({receiver, &Receiver::Receive}), 9);
    // The address is that of the dialog's own member: the value wasn't copied on the way.
    EXPECT_EQ(refreshed, &dialog.m_name);

    binder.Advise(CBFunctor0(dialog, &Dialog::Changed));
    ASSERT_EQ(dialog.m_sinks.size(), 1u);
    dialog.m_sinks[0]();
    EXPECT_EQ(dialog.m_changes, 1);
    binder.Unadvise(CBFunctor0(dialog, &Dialog::Changed));
    EXPECT_TRUE(dialog.m_sinks.empty());
}

TEST(FormBinder, MissingCallbacksHaveTheirDefaults)
{
    Dialog dialog;
    Testing::RecordingTraceSink trace;
    // An empty setter makes Set fail, a missing validator accepts even the empty text, and Advise
    // does nothing. Adviser and unadviser are both missing, which counts as a matching pair, so
    // nothing is traced.
    NameBinder binder({}, GetterOf(dialog));
    EXPECT_EQ(binder.Set("changed", {}), E_FAIL);
    EXPECT_STREQ(dialog.m_name.c_str(), "Acme");
    EXPECT_EQ(binder.Validate(""), 0);
    binder.Advise(CBFunctor0(dialog, &Dialog::Changed));
    EXPECT_TRUE(dialog.m_sinks.empty());
    EXPECT_TRUE(trace.Lines().empty());
}

TEST(FormBinder, ABinderBuiltWithoutItsPairsIsTracedAndStillWorks)
{
    Dialog dialog;
    Testing::RecordingTraceSink trace;
    // An adviser without its unadviser fails the pair check, as true is compared with false. The
    // constructors trace this, so the lines come in the order of the two declarations.
    NameBinder halfAdvised(SetterOf(dialog), GetterOf(dialog), {}, NameBinder::Adviser(dialog, &Dialog::Advise));
    NameBinder withoutGetter(SetterOf(dialog), {});
    EXPECT_THAT(trace.Lines(),
                testing::ElementsAre("6/5 Cannot Continue--check for bool (m_advise) == bool (m_unadvise) failed.",
                                     "6/5 Cannot Continue--check for bool (get) failed."));
    EXPECT_THAT(trace.Places()[0], testing::StartsWith("fobinder.h "));

    EXPECT_EQ(halfAdvised.Set("Nut", {}), 0);
    halfAdvised.Advise(CBFunctor0(dialog, &Dialog::Changed));
    EXPECT_EQ(dialog.m_sinks.size(), 1u);
    // There is no unadviser to call, so the sink stays and the count remains 1.
    halfAdvised.Unadvise(CBFunctor0(dialog, &Dialog::Changed));
    EXPECT_EQ(dialog.m_sinks.size(), 1u);
}

TEST(FormBinder, TheValueTypeIsTheSizeOfTheBoundType)
{
    // The number is a size and no more: short and unsigned short both give 2, and an enum gives
    // the size of its underlying type.
    EXPECT_EQ(FOBinder<Text>({}, {}).GetValueType(), 8);
    EXPECT_EQ(FOBinder<unsigned short>({}, {}).GetValueType(), 2);
    EXPECT_EQ(FOBinder<short>({}, {}).GetValueType(), 2);
    EXPECT_EQ(FOBinder<LONG>({}, {}).GetValueType(), 4);
    EXPECT_EQ(FOBinder<int>({}, {}).GetValueType(), 4);
    EXPECT_EQ(FOBinder<Handling>({}, {}).GetValueType(), 4);
    EXPECT_EQ(FOBinder<bool>({}, {}).GetValueType(), 1);
}

LONG Twice(LONG value)
{
    return value * 2;
}

TEST(Functor, PlainFunctionsAndEmptiness)
{
    CBFunctor1wRet<LONG, LONG> twice(&Twice);
    EXPECT_TRUE(twice);
    EXPECT_EQ(twice(21), 42);
    CBFunctor1wRet<LONG, LONG> copy = twice;
    EXPECT_EQ(copy(4), 8);
    EXPECT_FALSE(CBFunctor0());
    static_assert(sizeof(CBFunctor0) == 40);
}

} // namespace
