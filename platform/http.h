// A small wininet subset over libcurl for the update check: open a session with an agent, open
// an http(s) address (the whole answer is fetched at once), ask for the status code or text, read
// the body, close. In test mode only loopback hosts are contacted (a test's own server); any
// other address fails with ERROR_INTERNET_CANNOT_CONNECT, so no test reaches the network.
#pragma once

#include "platform/win_types.h"

typedef void* HINTERNET;
typedef WORD INTERNET_PORT;

#define INTERNET_OPEN_TYPE_PRECONFIG 0
#define INTERNET_OPEN_TYPE_DIRECT 1
#define INTERNET_OPEN_TYPE_PROXY 3

#define INTERNET_FLAG_TRANSFER_ASCII 0x00000001
#define INTERNET_FLAG_TRANSFER_BINARY 0x00000002
#define INTERNET_FLAG_PRAGMA_NOCACHE 0x00000100
#define INTERNET_FLAG_NO_CACHE_WRITE 0x04000000
#define INTERNET_FLAG_RELOAD 0x80000000

#define HTTP_QUERY_CONTENT_LENGTH 5
#define HTTP_QUERY_STATUS_CODE 19
#define HTTP_QUERY_STATUS_TEXT 20
#define HTTP_QUERY_FLAG_NUMBER 0x20000000

#define ERROR_INTERNET_TIMEOUT 12002L
#define ERROR_INTERNET_INVALID_URL 12005L
#define ERROR_INTERNET_UNRECOGNIZED_SCHEME 12006L
#define ERROR_INTERNET_NAME_NOT_RESOLVED 12007L
#define ERROR_INTERNET_INCORRECT_HANDLE_TYPE 12018L
#define ERROR_INTERNET_CANNOT_CONNECT 12029L
#define ERROR_INTERNET_CONNECTION_RESET 12031L
#define ERROR_HTTP_HEADER_NOT_FOUND 12150L

HINTERNET InternetOpenA(LPCSTR agent, DWORD access_type, LPCSTR proxy, LPCSTR proxy_bypass, DWORD flags);
#define InternetOpen InternetOpenA

// Fetches `url` (http:// or https://) with the session's agent; follows no redirects, gives up
// after 10 seconds to connect and 30 in all. `headers` (CR LF separated) are sent as given.
HINTERNET InternetOpenUrlA(HINTERNET session, LPCSTR url, LPCSTR headers, DWORD headers_length, DWORD flags,
                           DWORD_PTR context);
#define InternetOpenUrl InternetOpenUrlA

// HTTP_QUERY_STATUS_CODE / CONTENT_LENGTH as text, or as a DWORD with HTTP_QUERY_FLAG_NUMBER;
// HTTP_QUERY_STATUS_TEXT as text. Text sizes count without the terminator on success and with it
// on ERROR_INSUFFICIENT_BUFFER.
BOOL HttpQueryInfoA(HINTERNET request, DWORD info_level, LPVOID buffer, LPDWORD buffer_length, LPDWORD index);
#define HttpQueryInfo HttpQueryInfoA

// Copies the next bytes of the body; *read is 0 at its end.
BOOL InternetReadFile(HINTERNET file, LPVOID buffer, DWORD bytes_to_read, LPDWORD bytes_read);
BOOL InternetCloseHandle(HINTERNET handle);
