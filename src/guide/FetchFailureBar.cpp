// SPDX-License-Identifier: GPL-3.0-or-later
#include "guide/FetchFailureBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

FetchFailureBar::FetchFailureBar(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("barGuideFetch"));
    setFrameShape(QFrame::StyledPanel);
    auto *layout = new QHBoxLayout(this);
    auto *icon = new QLabel(this);
    // The icon is one text line high, drawn at the widget's pixel ratio so it stays sharp on
    // scaled screens.
    const int side = fontMetrics().height();
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(QSize(side, side), devicePixelRatioF()));
    layout->addWidget(icon);
    lblGuideFetch = new QLabel(this);
    lblGuideFetch->setObjectName(QStringLiteral("lblGuideFetch"));
    lblGuideFetch->setWordWrap(true);
    // The reason is shown as it is given, never read as markup.
    lblGuideFetch->setTextFormat(Qt::PlainText);
    layout->addWidget(lblGuideFetch, 1);
    btnGuideListingSource = new QPushButton(tr("Listing source..."), this);
    btnGuideListingSource->setObjectName(QStringLiteral("btnGuideListingSource"));
    btnGuideListingSource->setAccessibleName(tr("Listing source..."));
    btnGuideListingSource->setToolTip(tr("Choose or set up the program that fetches the TV listing"));
    layout->addWidget(btnGuideListingSource);
    connect(btnGuideListingSource, &QPushButton::clicked, this, &FetchFailureBar::listingSourceRequested);
    // The bar starts hidden and stays so until setReason gets a reason whose first line has text.
    hide();
}

void FetchFailureBar::setReason(const QString &reason)
{
    // Only the first line is kept, trimmed, so "timeout\ndetails" shows "timeout". A reason whose
    // first line is blank hides the bar, even if later lines hold text.
    const QString shortReason = reason.section(QLatin1Char('\n'), 0, 0).trimmed();
    const QString text = tr("TV listing not fetched: %1").arg(shortReason);
    lblGuideFetch->setText(text);
    setVisible(!shortReason.isEmpty());
}
