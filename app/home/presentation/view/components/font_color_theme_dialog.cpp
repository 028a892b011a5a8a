/*
 * Builds the accessibility-options dialog of three font-size and four colour-pair check boxes.
 * Each box is kept in options_ at its ThemeDialogNode value less one. Clicking a box tells the
 * dialog controller and pops the navigator. Whenever the theme controller reports a change, render
 * re-checks every box from the controller. Every application focus change is mapped back to a node
 * and passed to the controller, which holds the dialog's own speech.
 */
#include "home/presentation/view/components/font_color_theme_dialog.h"

#include "core/util/dialogs/announcement_field.h"
#include "core/util/dialogs/dialog_frame.h"
#include "core/util/session/constant.h"
#include "platform/screen_reader_hiding.h"
#include "platform/text_to_speech.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QVBoxLayout>

namespace tavrinex {
namespace {

const char* const fontNames[] = {"Font size small", "Font size medium", "Font size large"};

QFrame* divider()
{
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    return line;
}

// Option nodes are numbered from 1, matching render and nodeHolding, which turn slot i back into
// node i + 1.
std::size_t optionIndex(ThemeDialogNode node) { return static_cast<std::size_t>(node) - 1; }

}  // namespace

FontColorThemeDialog::FontColorThemeDialog(FontColorThemeController& theme,
                                           std::shared_ptr<TextToSpeech> themeDialogSpeech, Navigator& navigator)
    : controller_(theme, std::move(themeDialogSpeech)), navigator_(navigator)
{
    setWindowTitle(QStringLiteral("Showing Accessibility options"));
    auto* column = new QVBoxLayout(this);
    auto* title = new AnnouncementField(windowTitle(), 19, 1, this);
    title_ = title;
    column->addWidget(title);
    setFocusProxy(title);
    column->addWidget(divider());

    for (int i = 0; i < 3; ++i) {
        // This relies on the font nodes following smallFont in order, and on pair0 onward
        // following them. render dereferences every slot, so the seven nodes must fill slots 0 to
        // 6 exactly.
        const auto node = static_cast<ThemeDialogNode>(static_cast<int>(ThemeDialogNode::smallFont) + i);
        QCheckBox* row = addOption(node, QStringLiteral("AA"), QString::fromUtf8(fontNames[i]),
                                   static_cast<int>(FontColorThemeDialogController::fontSizes[std::size_t(i)]));
        connect(row, &QCheckBox::clicked, this, [this, i] {
            controller_.chooseFontSize(i);
            navigator_.pop();
        });
        column->addWidget(row);
    }
    column->addWidget(divider());
    const QStringList colourThemes = Constants().colourThemes;
    for (int i = 0; i < 4; ++i) {
        const auto node = static_cast<ThemeDialogNode>(static_cast<int>(ThemeDialogNode::pair0) + i);
        const QString name = colourThemes.at(i);
        QCheckBox* row = addOption(node, name, name, 19);
        // clicked carries the box's new checked state, so unchecking the current pair reaches the
        // controller as checked false.
        connect(row, &QCheckBox::clicked, this, [this, i](bool checked) {
            controller_.chooseColourPair(i, checked);
            navigator_.pop();
        });
        // The colour rows get stretch 1 and share the spare height; the font rows get none.
        column->addWidget(row, 1);
    }

    // The dialog speaks its title and each option itself: a screen reader would be a second voice.
    hideFromScreenReader(*this);

    // render runs once before listening, so the boxes match the controller from the start.
    render();
    themeChanges_ = theme.addListener([this] { render(); });
    focusChanges_ = connect(qApp, &QApplication::focusChanged, this,
                            [this](QWidget*, QWidget* now) { controller_.onFocusChange(nodeHolding(now)); });
}

// Members such as controller_ are destroyed before QWidget's destructor removes the children, and
// losing a focused child can emit focusChanged. Disconnecting here keeps the lambda from reaching
// a destroyed controller_.
FontColorThemeDialog::~FontColorThemeDialog() { disconnect(focusChanges_); }

QCheckBox* FontColorThemeDialog::addOption(ThemeDialogNode node, const QString& text, const QString& accessibleName,
                                           int pixelSize)
{
    auto* row = new QCheckBox(text, this);
    QFont sized = row->font();
    sized.setPixelSize(pixelSize);
    row->setFont(sized);
    row->setAccessibleName(accessibleName);
    options_[optionIndex(node)] = row;
    return row;
}

void FontColorThemeDialog::render()
{
    for (std::size_t i = 0; i < options_.size(); ++i) {
        // The blocker keeps setChecked from emitting the box's signals while render syncs it.
        const QSignalBlocker quiet(options_[i]);
        options_[i]->setChecked(controller_.isSelected(static_cast<ThemeDialogNode>(i + 1)));
    }
}

std::optional<ThemeDialogNode> FontColorThemeDialog::nodeHolding(QWidget* focused) const
{
    // Focus on the title or on any descendant of it counts as the title. Focus elsewhere, or
    // nullptr, gives none.
    if (focused && (focused == title_ || title_->isAncestorOf(focused)))
        return ThemeDialogNode::title;
    for (std::size_t i = 0; i < options_.size(); ++i) {
        if (focused && (focused == options_[i] || options_[i]->isAncestorOf(focused)))
            return static_cast<ThemeDialogNode>(i + 1);
    }
    return std::nullopt;
}

void FontColorThemeDialog::show(Navigator& navigator, FontColorThemeController& theme, TextToSpeechFactory& speech)
{
    // The dialog takes the theme's current background colour and sits top right, a fifth of the
    // width and 70% of the height.
    const DialogLook look{.background = QColor::fromRgba(theme.backgroundColor()),
                          .cornerRadius = 4,
                          .widthFraction = 0.2,
                          .heightFraction = 0.7,
                          .placement = Qt::AlignTop | Qt::AlignRight,
                          .dismissible = true};
    navigator.push(dialogRoute(
        [&navigator, &theme, &speech] {
            // Each dialog gets a new speech object from the factory. The theme and speech factory
            // are captured by reference, so they must outlive the route.
            return std::make_unique<FontColorThemeDialog>(theme, speech.createSpeech(), navigator);
        },
        look, navigator));
}

}  // namespace tavrinex
