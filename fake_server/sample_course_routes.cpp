/*
 * Serves a sample course from a folder on disk, one subfolder per course, named as the Locale
 * header names it. The two dictionary routes stream that folder's JSON document. The zip-content
 * route answers with the address of the course's archive. One media route per course subfolder,
 * found when the routes are added, streams the archive itself. Files are sent as they are read
 * rather than loaded first.
 */
#include "sample_course_routes.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace tavrinex::fake {
namespace {

namespace fs = std::filesystem;

// Sent when the Locale header is missing or unusable, or when the course has no such folder or
// document.
const FakeAnswer unknownCourse{404, R"({"message":"No content for this Locale"})"};

// For the course "MR" this gives "Tavrin-Data(MR).zip".
std::string archiveName(const std::string& course) { return "Tavrin-Data(" + course + ").zip"; }

// The file as the answer's body, streamed as it is read: a large course's documents and archive
// would otherwise be read whole before anything is sent.
std::optional<FakeAnswer> fileAnswer(const fs::path& file, const std::string& contentType)
{
    // Anything but a regular file gives no answer, so the caller chooses its own not-found reply.
    if (!fs::is_regular_file(file))
        return std::nullopt;
    return FakeAnswer{.status = 200, .body = {}, .contentType = contentType, .bodyFile = file.string()};
}

// The course's folder named by the request's "Locale" header, when the sample course has it.
std::optional<fs::path> courseFolder(const fs::path& root, const RecordedRequest& request)
{
    const auto course = request.header("Locale");
    // Rejecting '/', '\\' and '.' keeps the header from naming anything outside the root folder.
    if (!course || course->empty() || course->find_first_of("/\\.") != std::string::npos)
        return std::nullopt;
    const fs::path folder = root / *course;
    return fs::is_directory(folder) ? std::optional(folder) : std::nullopt;
}

Responder documentRoute(const fs::path& root, const std::string& fileName)
{
    return [root, fileName](const RecordedRequest& request) {
        const auto folder = courseFolder(root, request);
        const auto document = folder ? fileAnswer(*folder / fileName, "application/json") : std::nullopt;
        return document ? *document : unknownCourse;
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
        // An archive removed after startup gets a plain-text 404.
        return fileAnswer(archive, "application/zip").value_or(FakeAnswer{404, "", "text/plain"});
    };
}

}  // namespace

std::string sampleCourseFolder()
{
    const char* chosen = std::getenv("TAVRINEX_SAMPLE_COURSE_DIR");
    // A non-empty TAVRINEX_SAMPLE_COURSE_DIR wins over the folder set at build time.
    return chosen && *chosen ? chosen : TAVRINEX_BUILT_SAMPLE_COURSE_DIR;
}

std::string offlinePackageName(const std::string& course) { return "Tavrin-Offline-Package(" + course + ").zip"; }

void addSampleCourseRoutes(FakeServer& server, const std::string& folder)
{
    const fs::path root(folder);
    server.addRoute("GET", "dictionary/lessons", documentRoute(root, "lessons.json"));
    server.addRoute("GET", "dictionary/other_master", documentRoute(root, "other_master.json"));
    server.addRoute("GET", "generate_zip_content", archiveAddressRoute(root));
    // The error code makes a missing root add no archive routes instead of throwing.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(root, error)) {
        if (!entry.is_directory())
            continue;
        const std::string course = entry.path().filename().string();
        // The courses are found once, here, so a folder created later gets no archive route.
        server.addRoute("GET", "/media/" + archiveName(course), archiveRoute(entry.path() / archiveName(course)), false);
    }
}

}  // namespace tavrinex::fake
