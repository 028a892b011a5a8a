/*
 * Makes a label that carries its title as its accessible name and takes the focus by Tab or by
 * click.
 */
#include "home/presentation/view/components/screen_title.h"

namespace tavrinex {

ScreenTitle::ScreenTitle(const QString& title, QWidget* parent) : QLabel(title, parent)
{
    setAccessibleName(title);
    setFocusPolicy(Qt::StrongFocus);
}

}  // namespace tavrinex
