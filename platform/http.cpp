// Sessions and requests behind numbered handles (never reused); each request is fetched whole by
// libcurl when it is opened, and read from memory afterwards.
#include "platform/http.h"

#include "platform/internal/window_internal.h"
#include "platform/system.h"

#include <curl/curl.h>
#include <strings.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr long connect_timeout_s = 10;
constexpr long total_timeout_s = 30;
constexpr size_t largest_body = 16u << 20;

struct session {
    std::string agent;
    DWORD access_type = INTERNET_OPEN_TYPE_PRECONFIG;
    std::string proxy;
};

struct request {
    long status = 0;
    std::string status_text;
    std::string body;
    size_t read_at = 0;
    bool has_length = false;
    curl_off_t length = 0;
};

struct internet_object {
    std::unique_ptr<session> as_session;
    std::unique_ptr<request> as_request;
};

struct handle_table {
    std::map<uintptr_t, internet_object> objects;
    uintptr_t next = 0xCC0001;
};

handle_table& handles()
{
    static handle_table table;
    return table;
}

HINTERNET add(internet_object object)
{
    handle_table& table = handles();
    uintptr_t value = table.next++;
    table.objects[value] = std::move(object);
    return reinterpret_cast<HINTERNET>(value);
}

internet_object* object_of(HINTERNET handle)
{
    auto found = handles().objects.find(reinterpret_cast<uintptr_t>(handle));
    if (found == handles().objects.end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return &found->second;
}

void global_init()
{
    static bool done = (curl_global_init(CURL_GLOBAL_DEFAULT), std::atexit(curl_global_cleanup), true);
    (void)done;
}

size_t take_body(char* data, size_t size, size_t count, void* context)
{
    auto* r = static_cast<request*>(context);
    size_t bytes = size * count;
    if (r->body.size() + bytes > largest_body)
        return 0;  // ends the transfer with an error
    r->body.append(data, bytes);
    return bytes;
}

// Keeps the reason phrase of the last status line ("HTTP/1.1 404 Not Found").
size_t take_header(char* data, size_t size, size_t count, void* context)
{
    auto* r = static_cast<request*>(context);
    size_t bytes = size * count;
    std::string line(data, bytes);
    if (line.rfind("HTTP/", 0) == 0) {
        size_t code = line.find(' ');
        size_t text = code == std::string::npos ? code : line.find(' ', code + 1);
        r->status_text = text == std::string::npos ? "" : line.substr(text + 1);
        while (!r->status_text.empty() && (r->status_text.back() == '\r' || r->status_text.back() == '\n'))
            r->status_text.pop_back();
    }
    return bytes;
}

bool is_loopback(const std::string& host)
{
    return host == "localhost" || host.rfind("127.", 0) == 0 || host == "::1" || host == "[::1]";
}

// The error for an address we will not fetch, or 0.
DWORD check_address(const char* url)
{
    if (strncasecmp(url, "http://", 7) != 0 && strncasecmp(url, "https://", 8) != 0)
        return ERROR_INTERNET_UNRECOGNIZED_SCHEME;
    CURLU* parsed = curl_url();
    char* host = nullptr;
    DWORD error = 0;
    if (curl_url_set(parsed, CURLUPART_URL, url, 0) != CURLUE_OK ||
        curl_url_get(parsed, CURLUPART_HOST, &host, 0) != CURLUE_OK)
        error = ERROR_INTERNET_INVALID_URL;
    else if (plat_test_mode() && !is_loopback(host))
        error = ERROR_INTERNET_CANNOT_CONNECT;
    curl_free(host);
    curl_url_cleanup(parsed);
    return error;
}

DWORD error_of(CURLcode code)
{
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return ERROR_INTERNET_NAME_NOT_RESOLVED;
    case CURLE_OPERATION_TIMEDOUT:
        return ERROR_INTERNET_TIMEOUT;
    case CURLE_URL_MALFORMAT:
        return ERROR_INTERNET_INVALID_URL;
    case CURLE_UNSUPPORTED_PROTOCOL:
        return ERROR_INTERNET_UNRECOGNIZED_SCHEME;
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING:
        return ERROR_INTERNET_CONNECTION_RESET;
    default:
        return ERROR_INTERNET_CANNOT_CONNECT;
    }
}

CURLcode fetch(const session& s, const char* url, const std::string& headers, request* r)
{
    CURL* curl = curl_easy_init();
    if (!curl)
        return CURLE_FAILED_INIT;
    curl_slist* header_list = nullptr;
    size_t start = 0;
    while (start < headers.size()) {
        size_t end = headers.find("\r\n", start);
        std::string line = headers.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty())
            header_list = curl_slist_append(header_list, line.c_str());
        start = end == std::string::npos ? headers.size() : end + 2;
    }
    curl_easy_setopt(curl, CURLOPT_URL, url);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, s.agent.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, header_list);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, connect_timeout_s);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, total_timeout_s);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, take_body);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, r);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, take_header);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, r);
    if (s.access_type == INTERNET_OPEN_TYPE_DIRECT || plat_test_mode())
        curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
    else if (s.access_type == INTERNET_OPEN_TYPE_PROXY)
        curl_easy_setopt(curl, CURLOPT_PROXY, s.proxy.c_str());
    CURLcode code = curl_easy_perform(curl);
    if (code == CURLE_OK) {
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r->status);
        curl_off_t length = -1;
        curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        r->has_length = length >= 0;
        r->length = length;
    }
    curl_slist_free_all(header_list);
    curl_easy_cleanup(curl);
    return code;
}

BOOL give_text(const std::string& text, LPVOID buffer, LPDWORD length)
{
    if (!buffer || *length <= text.size()) {
        *length = static_cast<DWORD>(text.size() + 1);
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    *length = static_cast<DWORD>(text.size());
    return TRUE;
}

BOOL give_number(DWORD value, LPVOID buffer, LPDWORD length)
{
    if (!buffer || *length < sizeof value) {
        *length = sizeof value;
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    std::memcpy(buffer, &value, sizeof value);
    *length = sizeof value;
    return TRUE;
}

}  // namespace

HINTERNET InternetOpenA(LPCSTR agent, DWORD access_type, LPCSTR proxy, LPCSTR, DWORD)
{
    global_init();
    internet_object object;
    object.as_session = std::make_unique<session>();
    object.as_session->agent = agent ? agent : "";
    object.as_session->access_type = access_type;
    object.as_session->proxy = proxy ? proxy : "";
    return add(std::move(object));
}

HINTERNET InternetOpenUrlA(HINTERNET session_handle, LPCSTR url, LPCSTR headers, DWORD headers_length, DWORD,
                           DWORD_PTR)
{
    internet_object* owner = object_of(session_handle);
    if (!owner)
        return nullptr;
    if (!owner->as_session) {
        SetLastError(ERROR_INTERNET_INCORRECT_HANDLE_TYPE);
        return nullptr;
    }
    if (!url) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (DWORD error = check_address(url)) {
        SetLastError(error);
        return nullptr;
    }
    std::string extra;
    if (headers)
        extra = headers_length == static_cast<DWORD>(-1) ? std::string(headers) : std::string(headers, headers_length);
    auto r = std::make_unique<request>();
    if (CURLcode code = fetch(*owner->as_session, url, extra, r.get())) {
        SetLastError(error_of(code));
        return nullptr;
    }
    internet_object object;
    object.as_request = std::move(r);
    return add(std::move(object));
}

BOOL HttpQueryInfoA(HINTERNET request_handle, DWORD info_level, LPVOID buffer, LPDWORD buffer_length, LPDWORD)
{
    internet_object* object = object_of(request_handle);
    if (!object)
        return FALSE;
    if (!object->as_request) {
        SetLastError(ERROR_INTERNET_INCORRECT_HANDLE_TYPE);
        return FALSE;
    }
    if (!buffer_length) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const request& r = *object->as_request;
    bool as_number = (info_level & HTTP_QUERY_FLAG_NUMBER) != 0;
    DWORD value = 0;
    switch (info_level & 0xFFFF) {
    case HTTP_QUERY_STATUS_CODE:
        value = static_cast<DWORD>(r.status);
        break;
    case HTTP_QUERY_CONTENT_LENGTH:
        if (!r.has_length) {
            SetLastError(ERROR_HTTP_HEADER_NOT_FOUND);
            return FALSE;
        }
        value = static_cast<DWORD>(r.length);
        break;
    case HTTP_QUERY_STATUS_TEXT:
        if (as_number) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        return give_text(r.status_text, buffer, buffer_length);
    default:
        SetLastError(ERROR_HTTP_HEADER_NOT_FOUND);
        return FALSE;
    }
    return as_number ? give_number(value, buffer, buffer_length)
                     : give_text(std::to_string(value), buffer, buffer_length);
}

BOOL InternetReadFile(HINTERNET file, LPVOID buffer, DWORD bytes_to_read, LPDWORD bytes_read)
{
    internet_object* object = object_of(file);
    if (!object)
        return FALSE;
    if (!object->as_request) {
        SetLastError(ERROR_INTERNET_INCORRECT_HANDLE_TYPE);
        return FALSE;
    }
    if (!bytes_read || (!buffer && bytes_to_read)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    request& r = *object->as_request;
    size_t count = std::min<size_t>(bytes_to_read, r.body.size() - r.read_at);
    if (count)
        std::memcpy(buffer, r.body.data() + r.read_at, count);
    r.read_at += count;
    *bytes_read = static_cast<DWORD>(count);
    return TRUE;
}

BOOL InternetCloseHandle(HINTERNET handle)
{
    if (!handles().objects.erase(reinterpret_cast<uintptr_t>(handle))) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}
