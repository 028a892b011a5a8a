#include "sample_course_routes.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tavrinex::fake {
namespace {

namespace fs = std::filesystem;

const FakeAnswer unknownCourse{404, R"({"message":"No content for this Locale"})"};

std::string archiveName(const std::string& course) { return "Tavrin-Data(" + course + ").zip"; }

std::optional<std::string> fileContent(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::ostringstream content;
    content << stream.rdbuf();
    return content.str();
}

// The course's folder named by the request's "Locale" header, when the sample course has it.
std::optional<fs::path> courseFolder(const fs::path& root, const RecordedRequest& request)
{
    const auto course = request.header("Locale");
    if (!course || course->empty() || course->find_first_of("/\\.") != std::string::npos)
        return std::nullopt;
    const fs::path folder = root / *course;
    return fs::is_directory(folder) ? std::optional(folder) : std::nullopt;
}

Responder documentRoute(const fs::path& root, const std::string& fileName)
{
    return [root, fileName](const RecordedRequest& request) {
        const auto folder = courseFolder(root, request);
        const auto document = folder ? fileContent(*folder / fileName) : std::nullopt;
        return document ? FakeAnswer{200, *document} : unknownCourse;
    };
}

Responder archiveAddressRoute(const fs::path& root)
{
    return [root](const RecordedRequest& request) {
        const auto folder = courseFolder(root, request);
        if (!folder)
            return unknownCourse;
        const std::string address =
            "http://" + request.header("Host").value_or("127.0.0.1") + "/media/" + archiveName(folder->filename().string());
        return FakeAnswer{200, R"({"zip_file":")" + address + R"("})"};
    };
}

Responder archiveRoute(const fs::path& archive)
{
    return [archive](const RecordedRequest&) {
        const auto content = fileContent(archive);
        return content ? FakeAnswer{200, *content, "application/zip"} : FakeAnswer{404, "", "text/plain"};
    };
}

}  // namespace

std::string sampleCourseFolder()
{
    const char* chosen = std::getenv("TAVRINEX_SAMPLE_COURSE_DIR");
    return chosen && *chosen ? chosen : TAVRINEX_BUILT_SAMPLE_COURSE_DIR;
}

std::string offlinePackageName(const std::string& course) { return "Tavrin-Offline-Package(" + course + ").zip"; }

void addSampleCourseRoutes(FakeServer& server, const std::string& folder)
{
    const fs::path root(folder);
    server.addRoute("GET", "dictionary/lessons", documentRoute(root, "lessons.json"));
    server.addRoute("GET", "dictionary/other_master", documentRoute(root, "other_master.json"));
    server.addRoute("GET", "generate_zip_content", archiveAddressRoute(root));
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(root, error)) {
        if (!entry.is_directory())
            continue;
        const std::string course = entry.path().filename().string();
        server.addRoute("GET", "/media/" + archiveName(course), archiveRoute(entry.path() / archiveName(course)), false);
    }
}

}  // namespace tavrinex::fake
