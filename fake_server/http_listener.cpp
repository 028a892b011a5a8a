/*
 * Serves HTTP/1.1 on the loopback address, with one accepting thread and one thread for each
 * connection. Each connection thread reads a head up to the blank line, parses the request line
 * and headers, and reads a Content-Length body. It passes the request and its decoded path to the
 * handler, then writes the answer from memory or streams it from a file. `stop` wakes the accept
 * loop through the pipe and shuts down every open connection, and `wait` joins the acceptor and
 * then the connection threads. The mutex guards `stopping_`, `connections_` and `threads_`, which
 * both sides touch.
 */
#include "http_listener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace tavrinex::fake {
namespace {

// A connection whose buffer passes this many bytes without a "\r\n\r\n" gets 431 and is closed.
// The check runs before each read, so the head may overshoot by up to one read.
constexpr size_t maxHeadSize = 64 * 1024;

// Strips spaces and tabs from both ends: "  a b " gives begin 2 and last 4, so substr(2, 3) is "a
// b". An all-blank or empty text gives an empty string.
std::string trimmed(const std::string& text)
{
    const auto begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos)
        return {};
    return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

std::string percentDecoded(const std::string& text)
{
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        // Only a '%' followed by two hex digits is decoded: "a%2Fb" becomes "a/b", while a lone
        // "%" or "%zz" is kept as it is. A '+' is not turned into a space.
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            decoded += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

// A status not listed here still goes out, with the phrase "Status", so a 422 is sent as "422
// Status".
const char* reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 410: return "Gone";
    case 411: return "Length Required";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

// Loops because `send` may write only part of the data. MSG_NOSIGNAL makes a write to a closed
// peer fail with an error instead of raising SIGPIPE. Returns false on an error or a zero-byte
// write.
bool sendAll(int socket, std::string_view data)
{
    size_t sent = 0;
    while (sent < data.size()) {
        const ssize_t written = ::send(socket, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (written <= 0)
            return false;
        sent += static_cast<size_t>(written);
    }
    return true;
}

// The status line and headers of an answer whose body has `length` bytes.
std::string responseHead(const FakeAnswer& answer, std::uintmax_t length)
{
    std::string text = "HTTP/1.1 " + std::to_string(answer.status) + " " + reasonPhrase(answer.status) + "\r\n";
    // An empty JSON answer goes out without a content type, as an empty answer of a server does.
    if (length > 0 || answer.contentType != "application/json")
        text += "Content-Type: " + answer.contentType + "\r\n";
    // A 204 carries neither a Content-Length nor a body, since `responseText` drops it as well.
    if (answer.status != 204)
        text += "Content-Length: " + std::to_string(length) + "\r\n";
    return text + "\r\n";
}

std::string responseText(const FakeAnswer& answer)
{
    // The in-memory body goes right after the head in one text, so a single `sendAll` carries
    // both.
    return responseHead(answer, answer.body.size()) + (answer.status != 204 ? answer.body : std::string());
}

// A file body goes out as it is read; false when the connection or the file fails on the way
// (the connection then closes, as the length promised was not kept).
bool sendFileAnswer(int socket, const FakeAnswer& answer)
{
    std::ifstream file(answer.bodyFile, std::ios::binary);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(answer.bodyFile, error);
    // A missing or unreadable file becomes a plain-text 404. Its send result is returned, so the
    // connection stays open for the next request.
    if (!file || error)
        return sendAll(socket, responseText({404, "", "text/plain"}));
    if (!sendAll(socket, responseHead(answer, size)))
        return false;
    // Reads in 256 KiB chunks. Each read asks only for the bytes still owed, so nothing past the
    // announced size is read.
    std::vector<char> chunk(256 * 1024);
    std::uintmax_t sent = 0;
    // When the file holds fewer bytes than its size at open, `read` fails and the loop stops.
    // `sent` then differs from `size`, and the false result ends the connection.
    while (sent < size && file.read(chunk.data(), static_cast<std::streamsize>(std::min<std::uintmax_t>(chunk.size(), size - sent)))) {
        if (!sendAll(socket, std::string_view(chunk.data(), static_cast<size_t>(file.gcount()))))
            return false;
        sent += static_cast<std::uintmax_t>(file.gcount());
    }
    return sent == size;
}

bool sendAnswer(int socket, const FakeAnswer& answer)
{
    // An empty `bodyFile` means the answer's body is held in memory.
    return answer.bodyFile.empty() ? sendAll(socket, responseText(answer)) : sendFileAnswer(socket, answer);
}

// Reads from the connection into `buffer` until it holds `size` bytes; false when it closes.
bool fill(int socket, std::string& buffer, size_t size)
{
    // Each `recv` takes whatever has arrived, so the buffer can end up past `size`. The extra
    // bytes belong to the next request and stay in the buffer.
    char chunk[16 * 1024];
    while (buffer.size() < size) {
        const ssize_t received = ::recv(socket, chunk, sizeof chunk, 0);
        if (received <= 0)
            return false;
        buffer.append(chunk, static_cast<size_t>(received));
    }
    return true;
}

// The request head ("request line", headers) parsed into `request`; false when malformed.
bool parseHead(const std::string& head, RecordedRequest& request, bool& keepOpen)
{
    // The request line is split at its first and last blank, so "GET /a b HTTP/1.1" gives the
    // target "/a b". A line with only one blank is rejected.
    size_t lineEnd = head.find("\r\n");
    const std::string requestLine = head.substr(0, lineEnd);
    const size_t firstBlank = requestLine.find(' ');
    const size_t lastBlank = requestLine.rfind(' ');
    if (firstBlank == std::string::npos || lastBlank == firstBlank)
        return false;
    request.method = requestLine.substr(0, firstBlank);
    request.target = requestLine.substr(firstBlank + 1, lastBlank - firstBlank - 1);
    // Only the exact version "HTTP/1.1" keeps the connection open; "HTTP/1.0" closes it after one
    // answer.
    keepOpen = requestLine.substr(lastBlank + 1) == "HTTP/1.1";
    // The head arrives without its final CRLF, so each following CRLF starts a header line. A line
    // without a colon makes the whole head malformed.
    while (lineEnd != std::string::npos && lineEnd + 2 < head.size()) {
        const size_t start = lineEnd + 2;
        lineEnd = head.find("\r\n", start);
        const std::string line = head.substr(start, lineEnd == std::string::npos ? std::string::npos : lineEnd - start);
        const size_t colon = line.find(':');
        if (colon == std::string::npos)
            return false;
        request.headers.emplace_back(trimmed(line.substr(0, colon)), trimmed(line.substr(colon + 1)));
    }
    return true;
}

}  // namespace

HttpListener::HttpListener(int port, Handler handler) : handler_(std::move(handler))
{
    listening_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int enable = 1;
    ::setsockopt(listening_, SOL_SOCKET, SO_REUSEADDR, &enable, sizeof enable);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    socklen_t length = sizeof address;
    if (listening_ < 0 || ::bind(listening_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listening_, 64) != 0 || ::getsockname(listening_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        ::pipe2(wakePipe_, O_CLOEXEC) != 0) {
        // The destructor does not run after a constructor throws, so the socket is closed here.
        // The pipe is tried last, so no pipe end is open yet.
        if (listening_ >= 0)
            ::close(listening_);
        throw std::runtime_error("The fake server cannot listen on 127.0.0.1");
    }
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { acceptLoop(); });
}

// Stops and joins every thread before closing the descriptors, so no thread polls or reads a
// closed number.
HttpListener::~HttpListener()
{
    stop();
    wait();
    ::close(listening_);
    ::close(wakePipe_[0]);
    ::close(wakePipe_[1]);
}

// Runs once, because of `stopping_`. The pipe byte wakes `poll` in the accept loop. `shutdown`
// rather than `close` makes each serve thread's blocked `recv` return, and that thread then closes
// its own descriptor.
void HttpListener::stop()
{
    std::lock_guard lock(mutex_);
    if (stopping_)
        return;
    stopping_ = true;
    [[maybe_unused]] const auto woken = ::write(wakePipe_[1], "x", 1);
    for (const int connection : connections_)
        ::shutdown(connection, SHUT_RDWR);
}

// Joins the acceptor first, so no thread is added after the swap. It joins the serve threads
// outside the lock because they take the mutex as they finish. Called without `stop`, it blocks
// until a stop comes from elsewhere.
void HttpListener::wait()
{
    if (acceptor_.joinable())
        acceptor_.join();
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(mutex_);
        threads.swap(threads_);
    }
    for (auto& thread : threads)
        thread.join();
}

void HttpListener::acceptLoop()
{
    while (true) {
        pollfd watched[] = {{listening_, POLLIN, 0}, {wakePipe_[0], POLLIN, 0}};
        // Both descriptors are polled with no timeout. A readable pipe, or a failed poll, ends the
        // loop. The pipe byte is never read.
        if (::poll(watched, 2, -1) < 0 || (watched[1].revents & POLLIN) != 0)
            return;
        const int connection = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC);
        // A failed accept, for example when the peer has already gone, is skipped and the loop
        // polls again.
        if (connection < 0)
            continue;
        // `stopping_` is checked under the lock. A stop that races this accept either finds the
        // connection in `connections_` and shuts it down, or this branch closes it.
        std::lock_guard lock(mutex_);
        if (stopping_) {
            ::close(connection);
            return;
        }
        connections_.push_back(connection);
        // The serve thread owns `connection` and closes it; `wait` joins the thread.
        threads_.emplace_back([this, connection] { serve(connection); });
    }
}

void HttpListener::serve(int connection)
{
    // `buffer` outlives each request, carrying bytes already read past the previous one.
    std::string buffer;
    bool keepOpen = true;
    while (keepOpen) {
        size_t headEnd;
        while ((headEnd = buffer.find("\r\n\r\n")) == std::string::npos) {
            if (buffer.size() > maxHeadSize) {
                sendAll(connection, responseText({431, "", "text/plain"}));
                headEnd = std::string::npos;
                break;
            }
            // Asking for one more byte than the buffer holds means at least one `recv`. A closed
            // peer leaves `headEnd` at npos, which ends the connection.
            if (!fill(connection, buffer, buffer.size() + 1))
                break;
        }
        if (headEnd == std::string::npos)
            break;
        RecordedRequest request;
        if (!parseHead(buffer.substr(0, headEnd), request, keepOpen)) {
            sendAll(connection, responseText({400, "", "text/plain"}));
            break;
        }
        // Drops the head together with its four-byte blank line, leaving any body bytes first.
        buffer.erase(0, headEnd + 4);
        // Chunked bodies are not read, so any Transfer-Encoding header gets 411 and the connection
        // closes.
        if (request.header("Transfer-Encoding")) {
            sendAll(connection, responseText({411, "", "text/plain"}));
            break;
        }
        const std::string length = request.header("Content-Length").value_or("0");
        // A missing header counts as "0". An empty, signed or non-digit value such as "-1" or
        // "1e3" gets 400. Twelve digits at most keeps `stoul` from overflowing.
        if (length.empty() || length.size() > 12 || !std::all_of(length.begin(), length.end(), ::isdigit)) {
            sendAll(connection, responseText({400, "", "text/plain"}));
            break;
        }
        const size_t bodySize = std::stoul(length);
        // Waits until the whole body is in the buffer; bytes after it stay for the next request.
        if (!fill(connection, buffer, bodySize))
            break;
        request.body = buffer.substr(0, bodySize);
        buffer.erase(0, bodySize);
        if (request.header("Connection") == "close")
            keepOpen = false;

        // The query is cut before decoding, so an encoded "%3F" stays in the path. For example,
        // "/api/v2/x%20y?a=b" gives "/api/v2/x y".
        const std::string path = percentDecoded(request.target.substr(0, request.target.find('?')));
        if (!sendAnswer(connection, handler_(request, path)))
            break;
    }
    // Removes this descriptor under the lock before closing it, so `stop` never shuts down a
    // closed or reused number.
    std::lock_guard lock(mutex_);
    connections_.erase(std::find(connections_.begin(), connections_.end(), connection));
    ::close(connection);
}

}  // namespace tavrinex::fake
