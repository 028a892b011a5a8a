#include "core/util/common_functions/common_function_util.h"

namespace tavrinex {

CommonFunctionUtil& CommonFunctionUtil::shared()
{
    // Made on first use and kept until exit.
    static CommonFunctionUtil* const instance = new CommonFunctionUtil();
    return *instance;
}

CommonFunctionUtil::CommonFunctionUtil() = default;

CommonFunctionUtil::~CommonFunctionUtil() = default;

}  // namespace tavrinex
