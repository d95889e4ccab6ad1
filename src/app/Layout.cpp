#include "app/Layout.h"

namespace zanmor::layout {

void Lay(Control& control, const QString& name, ControlKind kind, const QString& caption, int left, int top, int width,
         int height, unsigned flags)
{
    control.Name = name;
    control.Kind = kind;
    control.Caption = caption;
    control.Left = left;
    control.Top = top;
    control.Width = width;
    control.Height = height;
    control.Visible = !(flags & Hidden);
    control.Enabled = !(flags & Disabled);
    control.Value = (flags & Ticked) ? 1 : 0;
    control.BorderSingle = flags & Bordered;
    control.Bold = flags & Bold;
    control.Underline = flags & Underlined;
    control.AutoSize = flags & SizedToText;
    control.Default = flags & Default;
    if (flags & BlackText)
        control.ForeColor = colours::Black;
    if (flags & WhiteBackground)
        control.BackColor = colours::WindowBackground;
    if (flags & Centered)
        control.TextAlign = Alignment::Center;
    control.WordWrap = flags & Wrapped;
}

void Lay(Line& line, const QString& name, int x1, int y1, int x2, int y2, Colour colour, int width)
{
    line.Name = name;
    line.X1 = x1;
    line.Y1 = y1;
    line.X2 = x2;
    line.Y2 = y2;
    line.BorderColor = colour;
    line.BorderWidth = width;
    line.Visible = false;
}

}  // namespace zanmor::layout
