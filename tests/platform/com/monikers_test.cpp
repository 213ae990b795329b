#include "include/platform/com/automation.h"
#include "include/platform/com/dispatch_object.h"
#include "include/platform/windows/crt.h"
#include "platform/com/class_registry.h"
#include "tests/support/files/scratch_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace
{

constexpr CLSID kBookClass = Com::Guid("22222222-0000-4000-8000-000000000001");
constexpr DISPID kFullName = 289;
constexpr std::string_view kSignature = "LEDGERBOOK";

int g_loads = 0;

std::u16string Wide(const std::string& text)
{
    return std::u16string(text.begin(), text.end());
}

// A document that opens itself from a file and, as a document server does, registers itself as running under the
// file's moniker until it closes.
class Book : public Com::DispatchObject<Book, IDispatch, IPersistFile>
{
public:
    ~Book() override { Close(); }

    static const Com::DispatchTable<Book>& Table()
    {
        static const Com::DispatchTable<Book> table{{"Book"}, Com::Getter<&Book::FullName>(kFullName, "FullName")};
        return table;
    }

    std::u16string FullName() const { return m_path; }

    void Close()
    {
        if (m_cookie == 0)
            return;
        IRunningObjectTable* table = nullptr;
        GetRunningObjectTable(0, &table);
        table->Revoke(std::exchange(m_cookie, 0));
    }

    HRESULT GetClassID(CLSID* clsid) override
    {
        *clsid = kBookClass;
        return S_OK;
    }
    HRESULT IsDirty() override { return S_FALSE; }
    HRESULT Load(LPCOLESTR path, DWORD) override
    {
        ++g_loads;
        m_path = path;
        IMonikerPtr name;
        CreateFileMoniker(path, &name);
        IRunningObjectTable* table = nullptr;
        GetRunningObjectTable(0, &table);
        // The table holds a reference; the book revokes it when it closes.
        return table->Register(ROTFLAGS_REGISTRATIONKEEPSALIVE, static_cast<IDispatch*>(this), name, &m_cookie);
    }
    HRESULT Save(LPCOLESTR, BOOL) override { return E_NOTIMPL; }
    HRESULT SaveCompleted(LPCOLESTR) override { return S_OK; }
    HRESULT GetCurFile(LPOLESTR* path) override
    {
        *path = nullptr;
        return S_FALSE;
    }

private:
    void* QueryOtherInterface(REFIID iid) override
    {
        return iid == IPersist::kIid ? static_cast<IPersistFile*>(this) : nullptr;
    }

    std::u16string m_path;
    DWORD m_cookie = 0;
};

void CloseBook(IDispatch* book)
{
    static_cast<Book*>(book)->Close();
}

bool IsBook(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::string start(kSignature.size(), '\0');
    in.read(start.data(), static_cast<std::streamsize>(start.size()));
    return in && start == kSignature;
}

class Monikers : public testing::Test
{
protected:
    void SetUp() override
    {
        CoInitialize(nullptr);
        g_loads = 0;
        m_bookPath = m_folder.Write("Books/Ledger.xlsx", std::string(kSignature) + " body");
    }
    void TearDown() override { CoUninitialize(); }

    IDispatchPtr Bind(const std::u16string& path)
    {
        IMonikerPtr moniker;
        IBindCtxPtr context;
        EXPECT_EQ(CreateFileMoniker(path.c_str(), &moniker), S_OK);
        EXPECT_EQ(CreateBindCtx(0, &context), S_OK);
        IDispatch* object = nullptr;
        m_result = moniker->BindToObject(context, nullptr, IID_IDispatch, AsOut(&object));
        return IDispatchPtr(object, false);
    }

    // Whether a running object's name is the path ignoring case, as the module asks.
    static bool IsRunning(const std::u16string& path)
    {
        IBindCtxPtr context;
        CreateBindCtx(0, &context);
        IRunningObjectTablePtr table;
        context->GetRunningObjectTable(&table);
        IEnumMonikerPtr names;
        table->EnumRunning(&names);
        names->Reset();
        IMoniker* name = nullptr;
        bool found = false;
        while (!found && names->Next(1, &name, nullptr) == S_OK)
        {
            LPOLESTR display = nullptr;
            name->GetDisplayName(context, nullptr, &display);
            found = _stricmp(_bstr_t(display), _bstr_t(path.c_str())) == 0;
            CoTaskMemFree(display);
            name->Release();
        }
        return found;
    }

    Testing::ScratchFolder m_folder;
    std::string m_bookPath;
    HRESULT m_result = S_OK;
    Com::ClassRegistration m_books{{kBookClass, "Ledger.Book.1", "Ledger.Book", IsBook},
                                   Com::MakeClassFactory([] { return IUnknownPtr(Com::Make<Book>()); })};
};

TEST_F(Monikers, BindingAFileOpensItOnceAndThenFindsItRunning)
{
    const IDispatchPtr first = Bind(Wide(m_bookPath));
    ASSERT_EQ(m_result, S_OK);
    EXPECT_EQ(g_loads, 1);
    EXPECT_EQ(Dispatch::Get<std::string>(first, kFullName), m_bookPath);
    EXPECT_TRUE(IsRunning(Wide(m_bookPath)));

    std::u16string otherSpelling = Wide(m_folder.Path().string() + "\\BOOKS\\ledger.XLSX");
    const IDispatchPtr second = Bind(otherSpelling);
    ASSERT_EQ(m_result, S_OK);
    EXPECT_EQ(second, first);
    EXPECT_EQ(g_loads, 1);

    CloseBook(first);
    EXPECT_FALSE(IsRunning(Wide(m_bookPath)));
}

TEST_F(Monikers, AClosedFileWithAnotherSpellingIsOpenedFromDisk)
{
    const IDispatchPtr book = Bind(Wide(m_folder.Path().string() + "\\books\\LEDGER.xlsx"));
    ASSERT_EQ(m_result, S_OK);
    EXPECT_EQ(Dispatch::Get<std::string>(book, kFullName), m_bookPath);
    CloseBook(book);
}

TEST_F(Monikers, FilesThatNoClassOpensFail)
{
    Bind(Wide(m_folder.Write("notes.xlsx", "plain text")));
    EXPECT_EQ(m_result, MK_E_INVALIDEXTENSION);
    Bind(Wide(m_folder / "missing.xlsx"));
    EXPECT_EQ(m_result, MK_E_CANTOPENFILE);
    IMonikerPtr moniker;
    EXPECT_EQ(CreateFileMoniker(u"", &moniker), E_INVALIDARG);
}

TEST_F(Monikers, AnObjectCanBeGotByItsName)
{
    IDispatch* raw = nullptr;
    ASSERT_EQ(CoGetObject(Wide(m_bookPath).c_str(), nullptr, IID_IDispatch, AsOut(&raw)), S_OK);
    const IDispatchPtr book(raw, false);
    EXPECT_EQ(Dispatch::Get<std::string>(book, kFullName), m_bookPath);
    CloseBook(raw);
    EXPECT_EQ(CoGetObject(u"", nullptr, IID_IDispatch, AsOut(&raw)), MK_E_SYNTAX);
}

} // namespace
