/*
 * Builds the game page and keeps it in step with a GameController. The constructor makes a stacked
 * body (loading bar, message, instructions view with START, game view), subscribes to the engine's
 * load, phase, index, focus and picture notifiers, then fetches the game's details. renderBody
 * picks the page from the load state and phase, renderInstruction and renderStep fill the texts,
 * and moveFocus follows the engine's focus. In the falling game, tick repaints the view and waves
 * every frame until the instructions phase or the destructor cancels it.
 */
#include "home/presentation/view/game_type_based_screens/game_screen.h"

#include "core/util/content/content_text.h"
#include "core/util/dialogs/ui_constant.h"
#include "core/util/start_btn_for_games/start_button_for_games.h"
#include "home/presentation/logic/game_controller/game_answer_rules.h"
#include "home/presentation/view/game_type_based_screens/falling_game_view.h"
#include "home/presentation/view/game_type_based_screens/game_answer_box.h"
#include "home/presentation/view/game_type_based_screens/wave_band.h"
#include "platform/application_asset.h"
#include "platform/screen_reader_hiding.h"

#include <QLabel>
#include <QProgressBar>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace tavrinex {
namespace {

// Delay between falling-game repaints: 40 ms gives 25 frames a second.
constexpr std::chrono::milliseconds frameTime{40};

// Centred, word-wrapped label that never takes the focus, in the text weight from UiConstant; used
// for the message, the instruction and the step text.
QLabel* gameText(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setFocusPolicy(Qt::NoFocus);
    QFont font = label->font();
    font.setWeight(UiConstant::getTextStyleForText().weight);
    label->setFont(font);
    return label;
}

}  // namespace

// A value matching no case falls out of the switch and gets an empty name.
QString GameScreen::screenName(GameType type)
{
    switch (type) {
    case GameType::character_input:
        return u"CharacterInputGame"_s;
    case GameType::character_falling:
        return u"CharacterFallingGame"_s;
    case GameType::word_input:
        return u"WordInputGame"_s;
    case GameType::word_puzzle:
        return u"WordPuzzleGame"_s;
    }
    return {};
}

GameScreen::GameScreen(ScreenContext& context, GameSetup game)
    : screenServices_(context),
      scheduler_(screenServices_.services().scheduler),
      controller_(std::make_unique<GameController>(screenServices_.services(), context, std::move(game)))
{
    // The setup is read back from the controller because game was moved into it.
    const GameSetup& setup = controller_->game();
    setObjectName(screenName(setup.gameType));
    // The game is played with the keyboard alone.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // For example, number "3" and name "Letters" give "3. Letters".
    const QString heading = setup.gameNumber + u". "_s + setup.gameName;
    auto* column = new QVBoxLayout(this);

    title_ = new QLabel(heading, this);
    title_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    title_->setFocusPolicy(Qt::StrongFocus);
    column->addWidget(title_);
    // The title is the focus target until renderBody hands the proxy to the instruction region or
    // the answer box.
    setFocusProxy(title_);

    body_ = new QStackedWidget(this);
    body_->setFocusPolicy(Qt::NoFocus);
    loading_ = new QProgressBar(body_);
    // A 0 to 0 range makes the bar a busy indicator with no progress value.
    static_cast<QProgressBar*>(loading_)->setRange(0, 0);
    body_->addWidget(loading_);
    message_ = gameText(body_);
    body_->addWidget(message_);
    instructionsView_ = buildInstructionsView();
    body_->addWidget(instructionsView_);
    // Both views are built up front, so renderBody only switches pages; in the falling game the
    // game view is the FallingGameView itself.
    gameView_ = buildGameView();
    body_->addWidget(gameView_);
    column->addWidget(body_, 1);

    picture_ = new QLabel(this);
    picture_->setScaledContents(true);
    picture_->setFocusPolicy(Qt::NoFocus);
    // Outside the layout: placePicture positions it by hand over the page.
    picture_->hide();
    // The engine says everything: the screen reader finds the focus (title, instruction, START
    // or answer box) and says nothing.
    hideFromScreenReader(*this);

    GameController& engine = *controller_;
    // The subscriptions live in subscriptions_ and are dropped in the destructor before the
    // controller is disposed.
    subscriptions_.push_back(engine.load.subscribe([this](GameLoad) { renderBody(); }));
    subscriptions_.push_back(engine.isInstructionsPhase.subscribe([this](bool) { renderBody(); }));
    subscriptions_.push_back(engine.instructionIndexNotifier.subscribe([this](int index) { renderInstruction(index); }));
    subscriptions_.push_back(engine.stepIndexNotifier.subscribe([this](int index) { renderStep(index); }));
    subscriptions_.push_back(engine.focus.subscribe([this](GameFocus focus) { moveFocus(focus); }));
    subscriptions_.push_back(engine.picture().shown.subscribe([this](const QString& shown) { renderPicture(shown); }));

    // renderBody shows the load state at once, while the controller's init waits until after the
    // next frame.
    engine.fetchGameDetails();
    renderBody();
    init_ = scheduler_.runAfterNextFrame(guard_.wrap([this] { controller_->init(); }));
}

GameScreen::~GameScreen()
{
    // Order: guard released and timers cancelled first, listeners dropped next, and only then the
    // controller disposed.
    guard_.release();
    init_.cancel();
    tick_.cancel();
    subscriptions_.clear();
    controller_->dispose();
}

QWidget* GameScreen::buildInstructionsView()
{
    auto* view = new QWidget(body_);
    auto* column = new QVBoxLayout(view);
    // The instruction region: what the learner meets on opening; the engine speaks the instruction.
    instructionRegion_ = new QWidget(view);
    instructionRegion_->setFocusPolicy(Qt::StrongFocus);
    auto* regionColumn = new QVBoxLayout(instructionRegion_);
    instructionText_ = gameText(instructionRegion_);
    instructionText_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    regionColumn->addWidget(instructionText_, 1);
    // Stretch 16 against START's 4 gives the instruction region four fifths of the spare height.
    column->addWidget(instructionRegion_, 16);

    // Pressing START starts the game and focusing it is reported to the controller; both callbacks
    // go through guard_.
    startButton_ = new StartButtonForGames(guard_.wrap([this] { controller_->startGame(); }),
                                           guard_.wrap([this] { controller_->onStartButtonFocus(); }), view);
    column->addWidget(startButton_, 4, Qt::AlignHCenter | Qt::AlignBottom);
    return view;
}

QWidget* GameScreen::buildGameView()
{
    GameController& engine = *controller_;
    // Created without a parent; the falling view or the plain view adopts it below.
    answerBox_ = new GameAnswerBox(engine.answerBox());
    // Falling games get the FallingGameView with the wave band; the others get a column with the
    // step text on top and the box at the bottom.
    if (isFallingGame(engine.game().gameType)) {
        waves_ = new WaveBand(screenServices_.services().clock);
        fallingView_ = new FallingGameView(engine.fall(), *answerBox_, *waves_, body_);
        return fallingView_;
    }
    auto* view = new QWidget(body_);
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(3, 3, 3, 3);
    stepText_ = gameText(view);
    column->addWidget(stepText_);
    column->addStretch(1);
    answerBox_->setParent(view);
    column->addWidget(answerBox_, 0, Qt::AlignHCenter | Qt::AlignBottom);
    return view;
}

void GameScreen::renderBody()
{
    const GameController& engine = *controller_;
    // Loading and failure show their pages and stop; only ready goes on.
    switch (engine.load.value()) {
    case GameLoad::loading:
        body_->setCurrentWidget(loading_);
        return;
    case GameLoad::failed:
        message_->setText(u"Error occurred while fetching the data! "_s);
        body_->setCurrentWidget(message_);
        return;
    case GameLoad::ready:
        break;
    }
    // Ready content without instructions is shown as no data.
    if (engine.content().instructions.empty()) {
        message_->setText(u"No data available for this lesson in the database!"_s);
        body_->setCurrentWidget(message_);
        return;
    }
    // Instructions phase: show the current instruction, make the region the focus target, take the
    // focus only if the engine's focus is on the instructions, and stop the falling tick.
    if (engine.isInstructionsPhase.value()) {
        body_->setCurrentWidget(instructionsView_);
        renderInstruction(engine.instructionIndexNotifier.value());
        setFocusProxy(instructionRegion_);
        if (engine.focus.value() == GameFocus::instructions)
            instructionRegion_->setFocus();
        tick_.cancel();
        return;
    }
    body_->setCurrentWidget(gameView_);
    renderStep(engine.stepIndexNotifier.value());
    setFocusProxy(answerBox_);
    // tick reschedules itself; the isActive check keeps a repeated renderBody from starting a
    // second chain of frames.
    if (fallingView_ && !tick_.isActive())
        tick();
}

void GameScreen::renderInstruction(int index)
{
    const auto& rows = controller_->content().instructions;
    // An index outside the list leaves the previous text in place.
    if (index < 0 || index >= int(rows.size()))
        return;
    const QString text = contentText(rows[std::size_t(index)].instruction);
    // An empty instruction clears the label; otherwise a space, line break and space follow it.
    instructionText_->setText(text.isEmpty() ? QString() : text + u" \n "_s);
}

void GameScreen::renderStep(int index)
{
    const auto& steps = controller_->content().steps;
    // Unlike renderInstruction, an index outside the steps clears the text.
    const QString text = index >= 0 && index < int(steps.size()) ? steps[std::size_t(index)].instruction : QString();
    // Only one of fallingView_ and stepText_ is built, chosen in buildGameView.
    if (fallingView_)
        fallingView_->setStepText(text);
    else
        stepText_->setText(text);
}

void GameScreen::moveFocus(GameFocus focus)
{
    switch (focus) {
    case GameFocus::instructions:
        instructionRegion_->setFocus();
        return;
    case GameFocus::start:
        startButton_->setFocus();
        return;
    case GameFocus::answerBox:
        answerBox_->setFocus();
        return;
    }
}

void GameScreen::renderPicture(const QString& shown)
{
    if (shown.isEmpty()) {
        picture_->hide();
        return;
    }
    QPixmap image;
    // Every "assets/" is removed before reading, so "assets/images/right.png" is read as
    // "images/right.png".
    image.loadFromData(readApplicationAsset(QString(shown).remove(u"assets/"_s)));
    picture_->setPixmap(image);
    placePicture();
    // Over the page, without the focus: the box keeps it.
    picture_->raise();
    picture_->show();
}

void GameScreen::placePicture()
{
    // 30% of the page each way, centred: for 1000 by 600 the picture is 300 by 180 at (350, 210).
    const QSize size(int(0.3 * width()), int(0.3 * height()));
    picture_->setGeometry(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size));
}

void GameScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Keeps the picture centred as the page resizes, shown or not.
    placePicture();
}

void GameScreen::tick()
{
    // Repaints both, then schedules the next frame; tick_ holds the handle so renderBody and the
    // destructor can cancel it.
    fallingView_->update();
    waves_->update();
    tick_ = scheduler_.runAfter(frameTime, guard_.wrap([this] { tick(); }));
}

}  // namespace tavrinex
