#include "core/util/common_functions/common_function_util.h"

#include "home/data/datasource/remote_datasource.h"
#include "home/data/repo/home_repository.h"

namespace tavrinex {

CommonFunctionUtil& CommonFunctionUtil::shared()
{
    // Made on first use and kept until exit.
    static CommonFunctionUtil* const instance = new CommonFunctionUtil();
    return *instance;
}

CommonFunctionUtil::CommonFunctionUtil()
    : repository_(std::make_unique<HomeRepository>(HomeRemoteDatasource::instance()))
{
}

CommonFunctionUtil::~CommonFunctionUtil() = default;

}  // namespace tavrinex
