/*
 * Tests class registration and activation in a COM layer that runs inside the process: registry
 * keys, ProgIDs, object creation, smart pointers and the table of active objects. Application is a
 * small automation object whose one property is its version, so a test can tell which class it was
 * given. RegisterApplication returns a registration that keeps the class known while it lives,
 * which is why tests hold it in a local even when they do not use it again. The Classes fixture
 * starts COM before each test and ends it afterwards.
 */
#include "include/platform/com/automation.h"
#include "include/platform/com/dispatch_object.h"
#include "platform/com/class_registry.h"
#include "platform/com/server_faults.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr CLSID kVersion12 = Com::Guid("11111111-0000-4000-8000-000000000012");
constexpr CLSID kVersion16 = Com::Guid("11111111-0000-4000-8000-000000000016");
constexpr DISPID kVersion = 392;
constexpr std::size_t kCurVerBuffer = 41;

// An application object that reports the version of its class.
class Application : public Com::DispatchObject<Application>
{
public:
    explicit Application(std::string version) : m_version(std::move(version)) {}
    static const Com::DispatchTable<Application>& Table()
    {
        // Static, so the table is built on the first call and shared by all objects of the class.
        // It ties dispatch id 392 to the Version getter.
        static const Com::DispatchTable<Application> table{{"Application"},
                                                           Com::Getter<&Application::Version>(kVersion, "Version")};
        return table;
    }
    std::string Version() const { return m_version; }

private:
    std::string m_version;
};

// The versioned ProgID takes the part before the first point: 12.0 gives Ledger.Application.12.
// Registrations made here share the ProgID Ledger.Application, so two of them compete for its
// CurVer. The result must be kept, since the class is withdrawn when it is destroyed.
Com::ClassRegistration RegisterApplication(const CLSID& clsid, std::string version)
{
    const IClassFactoryPtr factory =
        Com::MakeClassFactory([version] { return IUnknownPtr(Com::Make<Application>(version)); });
    return Com::ClassRegistration(
        {clsid, "Ledger.Application." + version.substr(0, version.find('.')), "Ledger.Application", {}}, factory);
}

// The CurVer of a ProgID, read as the module reads it.
std::string CurrentVersion(const char* progId)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, progId, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return "(no key)";
    HKEY curVer = nullptr;
    std::string answer = "(no CurVer)";
    if (RegOpenKeyExA(key, "CurVer", 0, KEY_READ, &curVer) == ERROR_SUCCESS)
    {
        char value[kCurVerBuffer] = {};
        // One byte is held back, so a value stored without its closing zero still ends at the
        // zeroed last byte.
        DWORD size = sizeof value - 1;
        if (RegQueryValueExA(curVer, nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size) == ERROR_SUCCESS)
            answer = value;
        RegCloseKey(curVer);
    }
    RegCloseKey(key);
    return answer;
}

class Classes : public testing::Test
{
protected:
    // S_OK also proves that COM was not left running by an earlier test, which would give S_FALSE.
    void SetUp() override { ASSERT_EQ(CoInitialize(nullptr), S_OK); }
    void TearDown() override
    {
        // Faults are kept outside the fixture, so they are cleared lest a class made absent stay
        // so for later tests.
        Com::Faults::ClearAll();
        CoUninitialize();
    }
};

TEST_F(Classes, ProgIdsLeadToTheNewestVersion)
{
    const auto older = RegisterApplication(kVersion12, "12.0");
    const auto newer = RegisterApplication(kVersion16, "16.0");
    EXPECT_EQ(CurrentVersion("Ledger.Application"), "Ledger.Application.16");
    EXPECT_EQ(CurrentVersion("LEDGER.APPLICATION"), "Ledger.Application.16");

    CLSID clsid{};
    ASSERT_EQ(CLSIDFromProgID(u"Ledger.Application.12", &clsid), S_OK);
    EXPECT_EQ(clsid, kVersion12);
    ASSERT_EQ(CLSIDFromProgID(u"Ledger.Application", &clsid), S_OK);
    EXPECT_EQ(clsid, kVersion16);
    // An exact version that is not registered fails and does not fall back to the newest.
    EXPECT_EQ(CLSIDFromProgID(u"Ledger.Application.17", &clsid), CO_E_CLASSSTRING);

    LPOLESTR progId = nullptr;
    ASSERT_EQ(ProgIDFromCLSID(kVersion12, &progId), S_OK);
    EXPECT_EQ(std::u16string(progId), u"Ledger.Application.12");
    CoTaskMemFree(progId);
}

TEST_F(Classes, AClassWithoutVersionsHasOneProgId)
{
    constexpr CLSID kLink = Com::Guid("11111111-0000-4000-8000-0000000000AA");
    // An empty versioned ProgID means none: the key has no CurVer, and ProgIDFromCLSID gives the
    // plain name.
    const Com::ClassRegistration link({kLink, "", "Ledger.Link", {}},
                                      Com::MakeClassFactory([] { return IUnknownPtr(Com::Make<Application>("1.0")); }));
    EXPECT_EQ(CurrentVersion("Ledger.Link"), "(no CurVer)");
    LPOLESTR progId = nullptr;
    ASSERT_EQ(ProgIDFromCLSID(kLink, &progId), S_OK);
    EXPECT_EQ(std::u16string(progId), u"Ledger.Link");
    CoTaskMemFree(progId);
    IDispatchPtr created;
    EXPECT_EQ(created.CreateInstance("Ledger.Link", nullptr, CLSCTX_ALL), S_OK);
}

TEST_F(Classes, KeysCanBeEditedAsAnInstallerWould)
{
    const auto application = RegisterApplication(kVersion16, "16.0");
    Com::SetClassKeyValue("Ledger.Application\\CurVer", "Ledger.Application.17");
    EXPECT_EQ(CurrentVersion("Ledger.Application"), "Ledger.Application.17");
    Com::RemoveClassKey("Ledger.Application\\CurVer");
    EXPECT_EQ(CurrentVersion("Ledger.Application"), "(no CurVer)");
    // The registration is still alive here, so its destruction has to cope with a key that is
    // already gone.
    Com::RemoveClassKey("Ledger.Application");
}

TEST_F(Classes, AValueLargerThanTheBufferIsRefused)
{
    const auto application = RegisterApplication(kVersion16, "16.0");
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CLASSES_ROOT, "Ledger.Application\\CurVer", 0, KEY_READ, &key), ERROR_SUCCESS);
    char small[4] = {'x', 'x', 'x', 'x'};
    DWORD size = sizeof small;
    EXPECT_EQ(RegQueryValueExA(key, nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(small), &size),
              static_cast<LSTATUS>(ERROR_MORE_DATA));
    // On ERROR_MORE_DATA the size needed comes back, 22 bytes with the closing zero, and the
    // buffer is left as it was.
    EXPECT_EQ(size, sizeof "Ledger.Application.16");
    EXPECT_EQ(small[0], 'x');
    HKEY writable = nullptr;
    EXPECT_EQ(RegOpenKeyExA(key, nullptr, 0, KEY_SET_VALUE, &writable), static_cast<LSTATUS>(ERROR_ACCESS_DENIED));
    RegCloseKey(key);
    EXPECT_EQ(RegCloseKey(key), static_cast<LSTATUS>(ERROR_INVALID_HANDLE));
}

TEST_F(Classes, ALocalServerIsActivatedInProcess)
{
    const auto application = RegisterApplication(kVersion16, "16.0");
    IDispatch* raw = nullptr;
    ASSERT_EQ(CoCreateInstance(kVersion16, nullptr, CLSCTX_LOCAL_SERVER, IID_IDispatch, AsOut(&raw)), S_OK);
    // False takes over the reference that CoCreateInstance handed out; adding another would leak
    // the object.
    const IDispatchPtr app(raw, false);
    EXPECT_EQ(Dispatch::Get<std::string>(app, kVersion), "16.0");

    IDispatchPtr byProgId;
    ASSERT_EQ(byProgId.CreateInstance("Ledger.Application"), S_OK);
    EXPECT_EQ(Dispatch::Get<std::string>(byProgId, kVersion), "16.0");
    EXPECT_NE(byProgId, app) << "each activation makes an object of its own";

    EXPECT_EQ(CoCreateInstance(kVersion16, nullptr, CLSCTX_INPROC_HANDLER, IID_IDispatch, AsOut(&raw)),
              REGDB_E_CLASSNOTREG);
    EXPECT_EQ(CoCreateInstance(kVersion16, nullptr, CLSCTX_ALL, IID_IPersistFile, AsOut(&raw)), E_NOINTERFACE);
}

TEST_F(Classes, SmartPointersAskForTheirInterface)
{
    const auto application = RegisterApplication(kVersion16, "16.0");
    const IDispatchPtr app("Ledger.Application");
    // Converting asks the object for IPersistFile; it has none, so the pointer ends up empty
    // without a throw, and the call through it throws E_POINTER.
    const IPersistFilePtr file = app;
    EXPECT_EQ(file, nullptr);
    try
    {
        file->IsDirty();
        FAIL() << "an empty pointer was called through";
    }
    catch (const _com_error& error)
    {
        EXPECT_EQ(error.Error(), E_POINTER);
    }
    const IUnknownPtr unknown = app;
    EXPECT_TRUE(unknown == app);
    // The class id in braces makes a second object, so the comparison is of identity and not of
    // class.
    EXPECT_FALSE(unknown == IDispatchPtr(u"{11111111-0000-4000-8000-000000000016}"));
    EXPECT_THROW(IDispatchPtr("No.Such.Class"), _com_error);
}

TEST_F(Classes, ARevokedClassIsGone)
{
    {
        const auto application = RegisterApplication(kVersion16, "16.0");
    }
    IDispatchPtr app;
    EXPECT_EQ(app.CreateInstance(kVersion16), REGDB_E_CLASSNOTREG);
    // By name the failure comes earlier, when the ProgID is looked up, so the code differs from
    // the one for a CLSID.
    EXPECT_EQ(app.CreateInstance("Ledger.Application"), CO_E_CLASSSTRING);
    EXPECT_EQ(CurrentVersion("Ledger.Application"), "(no key)");
}

TEST_F(Classes, ActivationNeedsComStarted)
{
    const auto application = RegisterApplication(kVersion16, "16.0");
    CoUninitialize();
    IDispatchPtr app;
    EXPECT_EQ(app.CreateInstance(kVersion16), CO_E_NOTINITIALIZED);
    EXPECT_EQ(CoInitialize(nullptr), S_OK);
    // A repeated start answers S_FALSE but still counts, so it needs its own CoUninitialize; one
    // start is left for TearDown.
    EXPECT_EQ(CoInitialize(nullptr), S_FALSE);
    CoUninitialize();
    EXPECT_EQ(app.CreateInstance(kVersion16), S_OK);
}

TEST_F(Classes, TheActiveObjectIsFoundByItsClass)
{
    const auto application = RegisterApplication(kVersion16, "16.0");
    IDispatchPtr active;
    // A registered class is not enough: an object must have been put in the table of active ones.
    EXPECT_EQ(active.GetActiveObject("Ledger.Application"), MK_E_UNAVAILABLE);
    const IDispatchPtr started = Com::Make<Application>("16.0");
    DWORD cookie = 0;
    ASSERT_EQ(RegisterActiveObject(started, kVersion16, ACTIVEOBJECT_STRONG, &cookie), S_OK);
    ASSERT_EQ(active.GetActiveObject("Ledger.Application"), S_OK);
    EXPECT_EQ(active, started);
    ASSERT_EQ(RevokeActiveObject(cookie, nullptr), S_OK);
    EXPECT_EQ(active.GetActiveObject(kVersion16), MK_E_UNAVAILABLE);
    EXPECT_EQ(RevokeActiveObject(cookie, nullptr), E_INVALIDARG);
}

TEST_F(Classes, AnAbsentServerIsNotRegistered)
{
    const auto application = RegisterApplication(kVersion16, "16.0");
    const IDispatchPtr started = Com::Make<Application>("16.0");
    DWORD cookie = 0;
    RegisterActiveObject(started, kVersion16, ACTIVEOBJECT_STRONG, &cookie);
    // MakeAbsent hides the ProgID, key, factory and active object together although the
    // registrations are alive; Clear brings the class back.
    Com::Faults::MakeAbsent(kVersion16);
    CLSID clsid{};
    EXPECT_EQ(CLSIDFromProgID(u"Ledger.Application", &clsid), CO_E_CLASSSTRING);
    EXPECT_EQ(CurrentVersion("Ledger.Application"), "(no key)");
    IDispatchPtr app;
    EXPECT_EQ(app.CreateInstance(kVersion16), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(app.GetActiveObject(kVersion16), MK_E_UNAVAILABLE);
    Com::Faults::Clear(kVersion16);
    EXPECT_EQ(app.CreateInstance("Ledger.Application"), S_OK);
    RevokeActiveObject(cookie, nullptr);
}

} // namespace
