/*
 * Builds the content reader that hands each folder and file name to the shared utility's file
 * lookup.
 */
#include "home/presentation/logic/lesson_type_based_controller/lesson_core/content_file_reader.h"

#include "core/util/common_functions/common_function_util.h"

namespace tavrinex {

ContentFileReader courseContentReader()
{
    return [](const QString& folder, const QString& fileName) {
        return CommonFunctionUtil::shared().getFileFromPath(folder, fileName);
    };
}

}  // namespace tavrinex
