#include "home/data/datasource/remote_datasource.h"

namespace tavrinex {

HomeRemoteDatasource& HomeRemoteDatasource::instance()
{
    thread_local HomeRemoteDatasource perThread;
    return perThread;
}

}  // namespace tavrinex
