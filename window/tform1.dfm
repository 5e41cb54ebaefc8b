object Form1: TForm1
  Left = 192
  Top = 161
  Width = 696
  Height = 480
  Caption = 'Form1'
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -13
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  PixelsPerInch = 120
  TextHeight = 16
  object Label1: TLabel
    Left = 48
    Top = 64
    Width = 97
    Height = 16
    Caption = 'введите число'
    FocusControl = Edit1
  end
  object Edit1: TEdit
    Left = 48
    Top = 88
    Width = 249
    Height = 24
    TabOrder = 0
    Text = '0'
    OnChange = Edit1Change
  end
  object Button1: TButton
    Left = 48
    Top = 152
    Width = 75
    Height = 25
    Caption = 'Button1'
    TabOrder = 2
    OnClick = Button1Click
  end
  object Edit2: TEdit
    Left = 368
    Top = 88
    Width = 249
    Height = 24
    TabOrder = 1
    Text = '0'
  end
  object Label2: TLabel
    Left = 368
    Top = 144
    Width = 3
    Height = 16
    Caption = ''
  end
end
