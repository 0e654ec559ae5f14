// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

// The bar above the guide's views while the listing could not be fetched: the short reason and a
// way to the listing source. Hidden while the last fetch succeeded.
class FetchFailureBar : public QFrame
{
    Q_OBJECT

public:
    explicit FetchFailureBar(QWidget *parent = nullptr);

    // Shows the first line of reason; an empty reason hides the bar.
    void setReason(const QString &reason);
    QPushButton *sourceButton() const { return btnGuideListingSource; }

signals:
    void listingSourceRequested();

private:
    QLabel *lblGuideFetch = nullptr;
    QPushButton *btnGuideListingSource = nullptr;
};
