/*
 * Assembles what a lesson controller needs from the route's context, tying the application's
 * shared services to objects this bundle owns.
 */
#include "home/presentation/view/lesson_type_based_screens/lesson_screen_services.h"

#include "home/data/datasource/remote_datasource.h"

namespace tavrinex {

// repository_, dialogs_ and random_ are declared before services_, so they already exist when
// services_ takes them.
LessonScreenServices::LessonScreenServices(ScreenContext& context)
    : repository_(HomeRemoteDatasource::instance()),
      dialogs_(context.navigator, *context.services.scheduler, *context.services.keyboard),
      services_{*context.services.scheduler, clockOf(context.services), *context.services.keyboard,
                *context.services.audioPlayers, *context.services.speech, &repository_, &context.navigator,
                dialogs_, random_}
{
}

}  // namespace tavrinex
