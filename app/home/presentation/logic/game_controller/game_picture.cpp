/*
 * Shows one right or wrong picture at a time: each show cancels the pending timer, so a replaced
 * picture's continuation never runs, and after shownFor the picture is cleared before the
 * continuation is called.
 */
#include "home/presentation/logic/game_controller/game_picture.h"

namespace tavrinex {

void GamePicture::show(const QString& picture, std::function<void()> continuation)
{
    if (guard_.isReleased())
        return;
    timer_.cancel();
    shown.set(picture);
    timer_ = scheduler_.runAfter(shownFor, guard_.wrap([this, continuation = std::move(continuation)] {
        shown.set(QString());
        if (continuation)
            continuation();
    }));
}

void GamePicture::dismiss()
{
    timer_.cancel();
    shown.set(QString());
}

void GamePicture::dispose()
{
    guard_.release();
    timer_.cancel();
}

}  // namespace tavrinex
