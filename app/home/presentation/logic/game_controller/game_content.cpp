/*
 * Gathers a game's instructions, levels and steps into one GameContent through the query use
 * cases.
 */
#include "home/presentation/logic/game_controller/game_content.h"

#include "home/domain/usecase/game_query_usecases.h"

namespace tavrinex {

GameContent loadGameContent(HomeRepositoryBase& repository, const QString& gameId)
{
    GameContent content;
    content.instructions = FetchGameInstructionsDetailsUseCase(repository).call(gameId);
    content.levels = FetchGameLevelDetailsUseCase(repository).call(gameId);
    for (const auto& level : content.levels) {
        // There is one query per level, so the steps arrive grouped by level in the levels' order,
        // and an exception from any query leaves the function without returning content.
        auto steps = FetchGameLevelStepsDetailsUseCase(repository).call(level.levelId);
        content.steps.insert(content.steps.end(), steps.begin(), steps.end());
    }
    return content;
}

}  // namespace tavrinex
