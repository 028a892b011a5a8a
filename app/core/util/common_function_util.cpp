#include "core/util/common_function_util.h"

#include "home/data/datasource/remote_datasource.h"

namespace tavrinex {

CommonFunctionUtil& CommonFunctionUtil::shared()
{
    // Made on first use and kept until exit.
    static CommonFunctionUtil* const instance = new CommonFunctionUtil();
    return *instance;
}

HomeRemoteDatasource& CommonFunctionUtil::progressStore() { return HomeRemoteDatasource::instance(); }

}  // namespace tavrinex
