// Writes the sample course scaled as the benchmarks scale it into a folder the fake server program
// serves (TAVRINEX_SAMPLE_COURSE_DIR), so the real program can be tried on a large course:
//   write_scaled_course <lessons> <folder>
// Every course of the sample gets its lessons scaled; its other files are copied as they are.
#include "scaled_course_server.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    const int lessons = argc == 3 ? std::atoi(argv[1]) : 0;
    if (lessons <= 0) {
        std::cerr << "usage: write_scaled_course <lessons> <folder>\n";
        return 2;
    }
    const fs::path target(argv[2]);
    for (const auto& course : fs::directory_iterator(tavrinex::fake::sampleCourseFolder())) {
        if (!course.is_directory())
            continue;
        const fs::path courseTarget = target / course.path().filename();
        fs::create_directories(courseTarget);
        for (const auto& file : fs::directory_iterator(course.path())) {
            const fs::path fileTarget = courseTarget / file.path().filename();
            if (file.path().filename() != "lessons.json") {
                fs::copy_file(file.path(), fileTarget, fs::copy_options::overwrite_existing);
                continue;
            }
            std::ifstream sample(file.path());
            std::ofstream out(fileTarget, std::ios::trunc);
            tavrinex::bench::writeScaledLessons(out, nlohmann::ordered_json::parse(sample), lessons);
            if (!out.flush())
                return 1;
        }
    }
    std::cout << "The sample course scaled to " << lessons << " lessons is in " << target.string() << '\n';
    return 0;
}
