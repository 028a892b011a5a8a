// A course's files go out of the fake server as they are read: a large course starts answering
// at once, where reading it whole first kept the program waiting past its silence limit.
#include "fake_server/fake_server.h"
#include "fake_server/sample_course_routes.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace tavrinex {
namespace {

namespace fs = std::filesystem;

// One GET of the archive over its own connection, the answer's head read as it arrives.
class ArchiveRequest {
public:
    explicit ArchiveRequest(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(port));
        EXPECT_EQ(::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        const std::string request = "GET /media/Tavrin-Data(HI).zip HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
        EXPECT_EQ(::send(socket_, request.data(), request.size(), 0), static_cast<ssize_t>(request.size()));
    }
    ~ArchiveRequest() { ::close(socket_); }

    // The status line and headers; what came after them is the body's start.
    std::string head()
    {
        while (received_.find("\r\n\r\n") == std::string::npos && receive()) {
        }
        const size_t end = received_.find("\r\n\r\n");
        const std::string text = received_.substr(0, end);
        received_.erase(0, end == std::string::npos ? received_.size() : end + 4);
        return text;
    }
    // The rest of the body, up to the connection's end.
    std::string body()
    {
        while (receive()) {
        }
        return received_;
    }

private:
    bool receive()
    {
        char chunk[64 * 1024];
        const ssize_t count = ::recv(socket_, chunk, sizeof chunk, 0);
        if (count <= 0)
            return false;
        received_.append(chunk, static_cast<size_t>(count));
        return true;
    }

    int socket_;
    std::string received_;
};

class FileAnswerTest : public ::testing::Test {
protected:
    FileAnswerTest() { fs::create_directories(archive().parent_path()); }

    fs::path archive() const { return fs::path(folder.path().toStdString()) / "HI" / "Tavrin-Data(HI).zip"; }
    void writeArchive(size_t size)
    {
        std::string content(size, '\0');
        for (size_t i = 0; i < size; ++i)
            content[i] = static_cast<char>(i * 7 % 251);
        std::ofstream(archive(), std::ios::binary) << content;
        written = content;
    }

    QTemporaryDir folder;
    std::string written;
    fake::FakeServer server{"key"};
};

TEST_F(FileAnswerTest, TheArchiveArrivesWholeWithItsLength)
{
    fake::addSampleCourseRoutes(server, folder.path().toStdString());
    writeArchive(3 * 1024 * 1024 + 17);
    ArchiveRequest request(server.port());
    const std::string head = request.head();
    EXPECT_NE(head.find("HTTP/1.1 200"), std::string::npos);
    EXPECT_NE(head.find("Content-Length: " + std::to_string(written.size())), std::string::npos);
    EXPECT_TRUE(request.body() == written);
}

TEST_F(FileAnswerTest, TheAnswerStartsBeforeTheFileIsRead)
{
    fake::addSampleCourseRoutes(server, folder.path().toStdString());
    // Far more than the connection's buffers hold, so most of it is still unread when the head
    // has arrived: a file cut short then ends the answer short of its length.
    writeArchive(24 * 1024 * 1024);
    ArchiveRequest request(server.port());
    const std::string head = request.head();
    ASSERT_NE(head.find("Content-Length: " + std::to_string(written.size())), std::string::npos);
    fs::resize_file(archive(), 0);
    EXPECT_LT(request.body().size(), written.size());
}

}  // namespace
}  // namespace tavrinex
