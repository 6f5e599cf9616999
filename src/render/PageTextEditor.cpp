#include "render/PageTextEditor.h"

#include "model/DocumentHost.h"
#include "platform/Command.h"
#include "render/HTMLField.h"

#include <QBoxLayout>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QToolButton>

namespace quillory {
namespace {

constexpr int kSmallestFieldHeight = 44;
constexpr QSize kSwatchSize(14, 14);

QStringList FontNames()
{
    // Every system has stand-ins for the first ones, so a document that uses them travels well.
    QStringList names = {kSystemFont.toString(), "Arial", "Times New Roman", "Verdana"};
    names += QFontDatabase::families();
    names.removeDuplicates();
    return names;
}

// A document may bring a font or a size that is not on offer here.
void Select(QComboBox* box, const QVariant& value)
{
    if (box->findData(value) < 0)
        box->addItem(value.toString(), value);
    box->setCurrentIndex(box->findData(value));
}

void StyleCaption(QToolButton* button, void (QFont::*turnOn)(bool))
{
    QFont font = button->font();
    (font.*turnOn)(true);
    button->setFont(font);
    button->setCheckable(true);
}

} // namespace

PageTextEditor::PageTextEditor(DocumentHost& host, PageText which, QWidget* parent)
    : QWidget(parent),
      m_host(host),
      m_which(which),
      m_field(new HTMLField),
      m_font(new QComboBox),
      m_size(new QComboBox),
      m_color(NewButton("Color", {})),
      m_bold(NewButton("Bold", "B")),
      m_italic(NewButton("Italic", "I")),
      m_underline(NewButton("Underline", "U"))
{
    const bool isHeader = which == PageText::Header;
    m_field->setObjectName(isHeader ? "efHeaderST" : "efFooterST");
    m_field->setAccessibleName(isHeader ? "Header" : "Footer");
    m_field->setMinimumHeight(kSmallestFieldHeight);
    m_field->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    m_field->SetStyledText(LoadPageText(host.quilloryDB(), which));
    if (isHeader) {
        m_field->SetCentered();
        m_field->setToolTip("The header is printed in the style of its first character.");
    } else {
        m_field->setToolTip("The footer is printed in the size of its first character.");
    }

    m_font->setObjectName("Font");
    m_font->setToolTip("Font");
    m_font->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_font->setMinimumContentsLength(5);
    for (const QString& name : FontNames())
        m_font->addItem(name, name);

    m_size->setObjectName("Size");
    m_size->setToolTip("Size");
    m_size->addItem("Auto", 0);
    for (const int size : {8, 9, 10, 12, 14, 16, 18, 24, 36})
        m_size->addItem(QString::number(size), size);

    m_color->setIconSize(kSwatchSize);
    StyleCaption(m_bold, &QFont::setBold);
    StyleCaption(m_italic, &QFont::setItalic);
    StyleCaption(m_underline, &QFont::setUnderline);

    auto* label = new QLabel(m_field->accessibleName() + u':');
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance("Header: "));
    auto* controls = new QHBoxLayout;
    controls->addWidget(label);
    controls->addWidget(m_font, 1);
    for (QWidget* control : std::initializer_list<QWidget*>{m_size, m_color, m_bold, m_italic, m_underline})
        controls->addWidget(control);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(3);
    layout->addLayout(controls);
    layout->addWidget(m_field, 1);

    ShowSelStyle();
    ConnectControls();
}

void PageTextEditor::Store()
{
    StorePageText(m_host.quilloryDB(), m_which, m_field->GetStyledText());
}

QToolButton* PageTextEditor::NewButton(const QString& name, const QString& caption)
{
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setToolTip(name);
    button->setAccessibleName(name);
    button->setText(caption);
    button->setFixedWidth(26);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return button;
}

void PageTextEditor::ConnectControls()
{
    // The user goes on typing where the style was set.
    const auto styleOn = [this](auto* control, auto signal, const std::function<void()>& change) {
        ConnectCommand(control, signal, this, [this, change] {
            change();
            m_field->setFocus();
        });
    };
    styleOn(m_font, &QComboBox::activated, [this] { m_field->SetSelTextFont(m_font->currentText()); });
    styleOn(m_size, &QComboBox::activated,
            [this] { m_field->SetSelTextSize(m_size->currentData().toInt()); });
    styleOn(m_color, &QToolButton::clicked, [this] { ChooseColor(); });
    styleOn(m_bold, &QToolButton::clicked,
            [this] { m_field->setFontWeight(m_bold->isChecked() ? QFont::Bold : QFont::Normal); });
    styleOn(m_italic, &QToolButton::clicked, [this] { m_field->setFontItalic(m_italic->isChecked()); });
    styleOn(m_underline, &QToolButton::clicked,
            [this] { m_field->setFontUnderline(m_underline->isChecked()); });

    connect(m_field, &HTMLField::currentCharFormatChanged, this, &PageTextEditor::ShowSelStyle);
    ConnectGuarded(m_field, &HTMLField::textChanged, this, [this] {
        Store();
        m_host.SetSaved(false);
    });
}

void PageTextEditor::ChooseColor()
{
    if (const QColor color = QColorDialog::getColor(m_field->SelStyle().color, this); color.isValid())
        m_field->setTextColor(color);
}

void PageTextEditor::ShowSelStyle()
{
    const TextStyle style = m_field->SelStyle();
    Select(m_font, style.font);
    Select(m_size, style.size);
    m_bold->setChecked(style.bold);
    m_italic->setChecked(style.italic);
    m_underline->setChecked(style.underline);

    QPixmap swatch(kSwatchSize);
    swatch.fill(style.color);
    m_color->setIcon(swatch);
}

} // namespace quillory
