/*
 * Feeds a part to expat chunk by chunk, passes the events to an XmlStreamHandler, and can write
 * such events back as XML text. StreamXml registers C callbacks that reach the handler through a
 * Session; the same Session carries a caught exception or a refused declaration back, to be thrown
 * once XML_Parse has returned. XmlCapture works the other way: it collects events in order until
 * Take hands the text over. Its start tags stay open until the next event shows whether the
 * element is empty.
 */
#include "office/workbook/xml_stream.h"

#include "office/package/package_error.h"

#include <exception>
#include <expat.h>
#include <memory>
#include <vector>

namespace Office
{
namespace
{

constexpr size_t kStreamChunk = 256 * 1024;

struct ParserDeleter
{
    void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};

// Expat calls back through C; exceptions wait here until it has returned.
struct Session
{
    XML_Parser parser = nullptr;
    XmlStreamHandler* handler = nullptr;
    std::exception_ptr failure;
    bool unsafe = false;

    // Runs one handler call for a callback. An exception is stored and the parser stopped, because
    // unwinding through expat's C frames is not possible in a defined way.
    template <typename Action>
    static void Guard(void* data, Action action)
    {
        auto* session = static_cast<Session*>(data);
        // Expat may still deliver a few callbacks after XML_StopParser; they are dropped, so the
        // handler sees nothing after its own exception and the first one is kept.
        if (session->failure)
            return;
        try
        {
            action(*session->handler);
        }
        catch (...)
        {
            session->failure = std::current_exception();
            XML_StopParser(session->parser, XML_FALSE);
        }
    }
};

// Only sets the flag and stops the parser for good (XML_FALSE means it can't be resumed);
// StreamXml turns the flag into the exception.
void Refuse(void* data)
{
    auto* session = static_cast<Session*>(data);
    session->unsafe = true;
    XML_StopParser(session->parser, XML_FALSE);
}

void OnDoctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int)
{
    Refuse(data);
}

void OnEntity(void* data, const XML_Char*, int, const XML_Char*, int, const XML_Char*, const XML_Char*, const XML_Char*,
              const XML_Char*)
{
    Refuse(data);
}

void Install(XML_Parser parser, Session& session)
{
    XML_SetUserData(parser, &session);
    // External parameter entities and an external DTD subset are never fetched.
    XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);
    XML_SetStartDoctypeDeclHandler(parser, OnDoctype);
    XML_SetEntityDeclHandler(parser, OnEntity);
    XML_SetElementHandler(
        parser,
        [](void* data, const XML_Char* name, const XML_Char** attributes) {
            Session::Guard(data, [&](XmlStreamHandler& handler) { handler.Start(name, attributes); });
        },
        [](void* data, const XML_Char* name) {
            Session::Guard(data, [&](XmlStreamHandler& handler) { handler.End(name); });
        });
    XML_SetCharacterDataHandler(parser, [](void* data, const XML_Char* text, int length) {
        Session::Guard(data, [&](XmlStreamHandler& handler) {
            handler.Text(std::string_view(text, static_cast<size_t>(length)));
        });
    });
    XML_SetCommentHandler(parser, [](void* data, const XML_Char* text) {
        Session::Guard(data, [&](XmlStreamHandler& handler) { handler.Comment(text); });
    });
    XML_SetProcessingInstructionHandler(parser, [](void* data, const XML_Char* target, const XML_Char* text) {
        Session::Guard(data, [&](XmlStreamHandler& handler) { handler.Instruction(target, text); });
    });
}

} // namespace

void StreamXml(PartReader& reader, XmlStreamHandler& handler, std::string_view partName)
{
    // The encoding given here takes precedence over the one a document declares for itself.
    const std::unique_ptr<XML_ParserStruct, ParserDeleter> parser(XML_ParserCreate("UTF-8"));
    if (!parser)
        throw std::bad_alloc();
    Session session{parser.get(), &handler};
    Install(parser.get(), session);

    std::vector<char> buffer(kStreamChunk);
    bool last = false;
    while (!last)
    {
        const size_t got = reader.Read(buffer.data(), buffer.size());
        // An empty read marks the end and still goes to XML_Parse as the final, zero-length piece.
        // Without that call, a part cut off in the middle of an element would not be reported.
        last = got == 0;
        const XML_Status status = XML_Parse(parser.get(), buffer.data(), static_cast<int>(got), last);
        // Both flags are tested before the status: stopping the parser also makes XML_Parse fail,
        // and the part would otherwise be reported as damaged instead of with the real cause.
        if (session.failure)
            std::rethrow_exception(session.failure);
        if (session.unsafe)
            throw PackageError(PackageFault::Unsafe, std::string(partName) + " has a document type declaration");
        // By now the handler has received the events that came before the error, so a caller must
        // discard what it gathered from them.
        if (status != XML_STATUS_OK)
            throw PackageError(PackageFault::Damaged, std::string(partName) + " is not well-formed XML (" +
                                                          XML_ErrorString(XML_GetErrorCode(parser.get())) +
                                                          " at line " +
                                                          std::to_string(XML_GetCurrentLineNumber(parser.get())) + ")");
    }
}

const char* FindAttribute(const char** attributes, std::string_view name)
{
    // Compares names as written: "id" does not find "r:id". The result points into the list and
    // lives no longer than it does.
    for (const char** attribute = attributes; *attribute; attribute += 2)
        if (name == attribute[0])
            return attribute[1];
    return nullptr;
}

// Writes the '>' that Start held back. Start and End alone give "<c/>", while Start, Text("1") and
// End give "<c>1</c>".
void XmlCapture::CloseStart()
{
    if (m_startOpen)
        m_text += '>';
    m_startOpen = false;
}

void XmlCapture::Start(std::string_view name, const char** attributes)
{
    CloseStart();
    m_text.append("<").append(name);
    for (const char** attribute = attributes; *attribute; attribute += 2)
    {
        m_text.append(" ").append(attribute[0]).append("=\"");
        // Expat delivers values with their entities already resolved, so they are escaped again.
        // Line breaks and tabs become character references, because a parser reads raw ones in an
        // attribute as spaces.
        for (const char* c = attribute[1]; *c; ++c)
            switch (*c)
            {
            case '&':
                m_text += "&amp;";
                break;
            case '<':
                m_text += "&lt;";
                break;
            case '"':
                m_text += "&quot;";
                break;
            case '\n':
                m_text += "&#10;";
                break;
            case '\r':
                m_text += "&#13;";
                break;
            case '\t':
                m_text += "&#9;";
                break;
            default:
                m_text += *c;
            }
        m_text += '"';
    }
    m_startOpen = true;
}

void XmlCapture::End(std::string_view name)
{
    if (m_startOpen)
    {
        m_text += "/>";
        m_startOpen = false;
        return;
    }
    m_text.append("</").append(name).append(">");
}

void XmlCapture::Text(std::string_view text)
{
    CloseStart();
    // Escaped as markup only: the "_xHHHH_" escapes of a stored text stay as they were written.
    for (const char c : text)
        switch (c)
        {
        case '&':
            m_text += "&amp;";
            break;
        case '<':
            m_text += "&lt;";
            break;
        // Keeps a "]]>" in the text legal, since XML forbids that sequence in content.
        case '>':
            m_text += "&gt;";
            break;
        // A raw carriage return would be read back as a line feed.
        case '\r':
            m_text += "&#13;";
            break;
        default:
            m_text += c;
        }
}

void XmlCapture::Comment(std::string_view text)
{
    // Comments and instructions count as content too, so the start tag before them is closed;
    // their text is not escaped, as XML resolves no entities there.
    CloseStart();
    m_text.append("<!--").append(text).append("-->");
}

void XmlCapture::Instruction(std::string_view target, std::string_view data)
{
    CloseStart();
    m_text.append("<?").append(target).append(" ").append(data).append("?>");
}

std::string XmlCapture::Take()
{
    // Taking the text between Start and End is possible: the start tag is completed here, and a
    // later End then writes a full end tag into the next text.
    CloseStart();
    std::string text = std::move(m_text);
    m_text.clear();
    return text;
}

} // namespace Office
