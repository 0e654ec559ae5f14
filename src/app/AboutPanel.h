// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;

// The About panel: banner, program icon and four lines about this build.
class AboutPanel : public QWidget
{
    Q_OBJECT

public:
    explicit AboutPanel(QWidget *parent);

    // Fills the four lines; the notice line ends with the current year.
    void fill(int currentYear);
    QString line(int index) const;

private:
    QLabel *m_lblAbout[4];
};
