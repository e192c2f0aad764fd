unit AXOFiscalPrinterLibDemoForm;

{ The demo's handlers: for every command of the tree, the library calls it makes.
  FP is the library instance; ShowTestResult reports one call in the Output pane. }

interface

uses
  SysUtils, Classes, Math, ComObj, Forms, StdCtrls, AXOFiscalPrinterLib_TLB;

type
  TNonFiscalLine = record
    Flags: Cardinal;
    Text: string;
  end;

  TAXOFiscalPrinterLibTest = class(TForm)
    Memo: TMemo;
    FP: TAXOFiscalPrinter;
  private
    procedure ShowTestResult(AResult: Boolean; const AText: string; ARaise: Boolean);
    function RoundAmount(AValue: Double): Currency;
    procedure ReadPrinterInfo(AInfoType: TOleEnum);
    procedure Receipt2Items;
    procedure PrintReceipt15Items(ADescriptions: Boolean);
    procedure PrintReceipt19Items;
    procedure CloseReceipt19;
    function PrintLineOnItsOwn(AFlags: Integer; const AText: string): Boolean;
    procedure NonFiscalPrintout200_3(AUseLeftMargin, ASeparatedLines: Boolean);
    procedure ReadFiscalMemoryRecordsInSequence;
    procedure ReadSDCard(ARangeType: Integer);
    procedure SQPrintReceipt(ADiscount: Boolean; ADiscountType: Integer; ADiscountValue: Double;
      const ADiscountName: string; ATotal: Currency; const AText: string);
  published
    procedure Send;
    procedure SendAndRead;
    procedure Beep;
    procedure Feed;
    procedure FeedEx;
    procedure DisplayText;
    procedure ProgramIDNo;
    procedure ProgramHeader;
    procedure ProgramPrintoutHeader;
    procedure ProgramClock;
    procedure SyncClocks;
    procedure ProgramTaxRates;
    procedure PrepareTaxRatesProgramming;
    procedure PrepareCurrencyChange;
    procedure SelectCurrencyRecountPrintMode;
    procedure WriteEReceiptConfiguration;
    procedure DiscountCalculationMethods;
    procedure SetBarCodeHeight;
    procedure ConfirmServiceInspection;
    procedure WriteOptions;
    procedure ReadOptions;
    procedure ReadOption;
    procedure WriteOption;
    procedure WriteUSBSettings;
    procedure Refresh;
    procedure ReadDeviceStatus;
    procedure ReadDLEStatus;
    procedure ReadDLEStatusV;
    procedure ReadDLEStatusS;
    procedure ReadLastError;
    procedure RefreshPrinterInfo;
    procedure ReadPrinterInfo_PrnInfo;
    procedure ReadPrinterInfo_PrnInfoEUR;
    procedure ReadPrinterInfo_ReceiptInfo;
    procedure ReadPrinterInfo_PrnGeneralInfo;
    procedure ReadPrinterInfo_PrnFiscalMemoryInfo;
    procedure ReadPrinterInfo_PowerInfo;
    procedure ReadPrinterInfo_PrintoutInfo;
    procedure ReadPrinterInfo_DrawerInfo;
    procedure ReadPrinterInfo_PowerInfo2;
    procedure ReadPrinterInfo_CacheMemoryInfo;
    procedure ReadPrinterInfo_ArticlesDatabaseInfo;
    procedure ReadPrinterInfo_PrnFiscalMemoryInfo3;
    procedure ReadPrinterInfo_PrnFiscalMemoryInfo4;
    procedure ReadPrinterInfo_PrnFiscalMemoryInfo2;
    procedure ReadPrinterInfo_FiscalizationInfo;
    procedure ReadPrinterInfo_CommunicationPortInfo;
    procedure ReadPrinterInfo_All;
    procedure ReadClock;
    procedure ReadVersion;
    procedure ReadVersionEx;
    procedure ReadPrintoutInfo;
    procedure ReadDocumentInfo;
    procedure ReadDocumentInfoEx;
    procedure ReadTransactionInfo;
    procedure ReadEReceiptConfiguration;
    procedure ReadServerInfo;
    procedure ReadUSBSettings;
    procedure SelectTotalsToRead;
    procedure Receipt1;
    procedure Receipt2;
    procedure Receipt3;
    procedure Receipt4;
    procedure Receipt5;
    procedure Receipt6;
    procedure Receipt7;
    procedure Receipt8;
    procedure Receipt9;
    procedure Receipt10;
    procedure Receipt11;
    procedure Receipt12;
    procedure Receipt13;
    procedure Receipt14;
    procedure Receipt15;
    procedure Receipt16;
    procedure Receipt17;
    procedure Receipt18;
    procedure Receipt19;
    procedure Receipt20;
    procedure ReceiptWithNonFiscalPart;
    procedure Receipt255;
    procedure EReceipt;
    procedure ReadEReceiptStatus;
    procedure Advance;
    procedure AbortedReceipt;
    procedure AdditionalLines;
    procedure ReadLastReceipt1;
    procedure ReadLastReceipt2;
    procedure Invoice1;
    procedure Invoice2;
    procedure ReadInvoicesCount;
    procedure ReadInvoicesTotals;
    procedure ReadInvoiceItemInfo;
    procedure CanPrintInvoices;
    procedure GetInvoicesFunctionality;
    procedure CashOperations;
    procedure CashierOperations;
    procedure CheckSalePossibility;
    procedure CheckDatabase;
    procedure NonFiscalPrintouts;
    procedure NonFiscalPrintout200_1;
    procedure NonFiscalPrintout200_2;
    procedure NonFiscalPrintout200_AsBlock;
    procedure NonFiscalPrintout200_AsSeparatedLines;
    procedure NonFiscalPrintout;
    procedure OpenNonFiscalPrintoutEx;
    procedure CardReceipt;
    procedure DailyReport;
    procedure DailyReportEx;
    procedure PeriodicalReport;
    procedure PeriodicalReportByNo;
    procedure PrintPeriodicalReport;
    procedure PrintPeriodicalReportByNo;
    procedure MonthlyReport;
    procedure CashierShiftReport;
    procedure CashierShiftReportEx;
    procedure PrintServiceInspectionReport;
    procedure PrintFMEventsReport;
    procedure WriteBitmap;
    procedure ReadBitmap;
    procedure ReadBitmapCRC;
    procedure CalculateBitmapCRC;
    procedure DeleteBitmap;
    procedure BitmapOperations;
    procedure WriteAnimationFile;
    procedure ReadAnimationFileCRC;
    procedure DeleteAnimationFile;
    procedure SetActiveAnimation;
    procedure DeleteAllAnimationFiles;
    procedure ReadAnimationFilesList;
    procedure WriteAnimationSchedule;
    procedure ReadAnimationSchedule;
    procedure ReadFiscalMemoryRecordsFromRecord0;
    procedure ReadFiscalMemoryRecordsFromCurrentDate;
    procedure ReadFiscalMemoryRecords;
    procedure ReadFiscalMemoryEvents;
    procedure ReadProtectedMemoryInfo;
    procedure ReadJPK;
    procedure ReadReceiptJPK;
    procedure ReadRepositoryDataTransferInfo;
    procedure PrintCopyOfDocumentsFromGroup;
    procedure PrintCopyOfDocumentsByType;
    procedure ReadSDFile;
    procedure ReadSDIDFile;
    procedure ReadSDCardUsingNumbers;
    procedure ReadSDCardUsingDates;
    procedure PrintDocumentsFromECopy;
    procedure OpenDrawer;
    procedure CheckDrawer;
    procedure ResetDrawerOpenCounter;
    procedure ReadDrawerOpenCounter;
    procedure MedicineValuation;
    procedure RecipeMedicineValuationVORMENA;
    procedure PrescriptionValuation;
    procedure OpenMenu;
    procedure ReceiptAndNonFiscalPrintout;
    procedure PC2ToECRPC;
    procedure ECRPCToPC2;
    procedure PC2ToECRPCAndECRPCToPC2;
    procedure TestAll;
    procedure About;
    procedure SQPrintReceipt1;
    procedure SQPrintReceipt2;
    procedure SQPrintReceipt3;
    procedure SQPrintLastReceiptCopy;
    procedure SQPLUInsert;
    procedure SQPLUDelete;
    procedure SQPLURead;
    procedure SQPLUPrint;
    procedure SQNFPrintout;
    procedure SQPrintDailyReportX;
    procedure SQReadPLUDBInfo;
    procedure SQChangeLanguage;
    procedure SQReadFiscalMemoryRecords;
  end;

const
  FooterText = 'Serdecznie zapraszamy'#13#10'do częstego odwiedzania'#13#10'sieci naszych sklepów';

implementation

{ Reporting }

procedure TAXOFiscalPrinterLibTest.ShowTestResult(AResult: Boolean; const AText: string; ARaise: Boolean);
var
  S: string;
begin
  if AResult then
  begin
    Memo.Lines.Add(AText + ': OK');
    Memo.Repaint;
    Exit;
  end;
  S := AText + ': ErrorMessage occured';
  if FP.LastError <> 0 then
    S := S + #13#10'   LastError: ' + FP.LastErrorMessage;
  if FP.LastNativeError <> 0 then
    S := S + #13#10'   LastNativeError: ' + FP.LastNativeErrorMessage;
  Memo.Lines.Add(S);
  if ARaise then
    raise Exception.Create(S);
end;

function TAXOFiscalPrinterLibTest.RoundAmount(AValue: Double): Currency;
begin
  if AValue < 0 then
    AValue := AValue - 1E-8
  else
    AValue := AValue + 1E-8;
  Result := Round(AValue * 100) / 100;
end;

function SaleOfRate(AInfo: IAXOFPPrnInfo; const ARate: string): Currency;
var
  I: Integer;
begin
  Result := 0;
  for I := 0 to AInfo.SaleAmounts.Count - 1 do
    if (AInfo.SaleAmounts[I].AmountType = 7) and (AInfo.SaleAmounts[I].Name = ARate) then
    begin
      Result := AInfo.SaleAmounts[I].Value;
      Exit;
    end;
end;

function RateText(AValue: Double): string;
begin
  if AValue = -2 then
    Result := 'tax free'
  else if AValue = -1 then
    Result := 'not used'
  else
    Result := FormatFloat('0.00', AValue);
end;

{ One line of a receipt's non-fiscal part as a printer command: A;B;C0;C1;C7;C2;N$w text CR }
function NonFiscalLineCommand(AFlags: Cardinal; const AText: AnsiString): AnsiString;
var
  A, B: string;
  N: Integer;
begin
  if AFlags and $800 <> 0 then A := '254' else A := '200';
  if AFlags and $100 <> 0 then B := '255'
  else if AFlags and $10 <> 0 then B := '254'
  else if AFlags and $200 <> 0 then B := '253'
  else if AFlags and $400 <> 0 then B := '250'
  else if AFlags and $1000 <> 0 then B := '249'
  else B := '0';
  N := 0;
  if AFlags and $1 <> 0 then Inc(N, 1);
  if AFlags and $20 <> 0 then Inc(N, 2);
  if AFlags and $40 <> 0 then Inc(N, 4);
  if AFlags and $2 <> 0 then Inc(N, 8);
  if AFlags and $4000 <> 0 then Inc(N, 16);
  if AFlags and $8000 <> 0 then Inc(N, 32);
  Result := A + ';' + B + ';' + IntToStr(Ord(AFlags and $1 <> 0)) + ';' +
    IntToStr(Ord(AFlags and $2 <> 0)) + ';' + IntToStr(Ord(AFlags and $80 <> 0)) + ';' +
    IntToStr(Ord(AFlags and $4 <> 0)) + ';' + IntToStr(N) + '$w' + AText + #13;
end;

procedure TAXOFiscalPrinterLibTest.ReadPrinterInfo(AInfoType: TOleEnum);
var
  Info: IAXOFPPrnInfo;
begin
  Info := FP.CreatePrnInfo;
  if FP.ReadPrinterInfo(Info, AInfoType) then
    ShowTestResult(True, 'ReadPrinterInfo:'#13#10 + Info.PartAsText(AInfoType) + #13#10, False)
  else
    ShowTestResult(False, 'ReadPrinterInfo', False);
end;

procedure TAXOFiscalPrinterLibTest.Receipt2Items;
var
  Summary: IAXOFPReceiptSummary;
begin
  ShowTestResult(FP.ReceiptItem('Mąka wrocławska', 'A', 2.13, 1.23, 'kg', 2.62), 'ReceiptItem', False);
  ShowTestResult(FP.ReceiptItem('Mąka poznańska', 'A', 2.11, 1.27, 'kg', 2.68), 'ReceiptItem', False);
  FP.CashierTxtSections[1] := 'J.Demo';
  FP.CashierTxtSections[2] := 'Kasa 1';
  Summary := FP.CreateReceiptSummary;
  Summary.Amounts.Add(7, 'Razem', 5.30, 'Wartość paragonu');
  Summary.Amounts.Add(0, 'Wpłata', 10.00, 'Wpłata gotówkowa');
  Summary.ClosingText := 'Faktura 123/01/05';
  ShowTestResult(FP.CloseReceiptEx2(Summary), 'CloseReceiptEx', False);
end;

procedure TAXOFiscalPrinterLibTest.PrintReceipt15Items(ADescriptions: Boolean);
var
  Item: IAXOFPReceiptItem;
begin
  Item := FP.CreateReceiptItem;
  Item.Clear;
  Item.Name := 'Mąka wrocławska';
  if ADescriptions then
    Item.Description := 'Najlepsza mąka na świecie!!!'
  else
    Item.Code := '123456789012345678';
  Item.TaxRate := 'A';
  Item.Price := 2.13;
  Item.Quantity := 1.23;
  Item.QuantityUnit := 'kg';
  Item.Value := 2.62;
  ShowTestResult(FP.PrintReceiptItem(Item), 'PrintReceiptItem', False);
  Item.Clear;
  Item.Name := 'Mąka poznańska';
  if ADescriptions then
    Item.Description := 'Opis towaru może mieścić się nawet w trzech liniach'
  else
    Item.Code := '#012345678123456789';
  Item.TaxRate := 'A';
  Item.Price := 2.11;
  Item.Quantity := 1.27;
  Item.QuantityUnit := 'kg';
  Item.Value := 2.68;
  ShowTestResult(FP.PrintReceiptItem(Item), 'PrintReceiptItem', False);
end;

procedure TAXOFiscalPrinterLibTest.PrintReceipt19Items;
var
  Item: IAXOFPReceiptItem;
begin
  Item := FP.CreateReceiptItem;
  Item.Clear;
  Item.Name := 'Płyta DVD-RW 4,7GB slim';
  Item.TaxRate := 'A';
  Item.Quantity := 20;
  Item.Price := 2.28;
  Item.Value := 45.60;
  Item.Code := '1234567890123';
  ShowTestResult(FP.PrintReceiptItem(Item), 'PrintReceiptItem', False);
  Item.Clear;
  Item.Name := 'Pianka czyszcząca do obudów 400ml';
  Item.TaxRate := 'A';
  Item.Quantity := 3;
  Item.Price := 20.42;
  Item.Value := 61.26;
  Item.Description := 'Pianka nie zawiera żadnych substancji  agresywnych, dzięki czemu ' +
    'może być sto-sowana również do delikatnych powłok.';
  ShowTestResult(FP.PrintReceiptItem(Item), 'PrintReceiptItem', False);
  Item.Clear;
  Item.Name := 'Papier ksero biały A4 80g - karton 5 ryz';
  Item.TaxRate := 'A';
  Item.Quantity := 5;
  Item.Price := 58.90;
  Item.Value := 294.50;
  Item.DiscountType := 1;
  Item.DiscountValue := 10.0;
  Item.DiscountNameType := 16;
  Item.DiscountName := 'Rabat na papier';
  Item.Description := 'W dniach od 11 do 19 czerwca w naszej sieci przy zakupie minimum ' +
    '5 paczek papieru ksero udzielamy 10 zł rabatu.';
  ShowTestResult(FP.PrintReceiptItem(Item), 'PrintReceiptItem', False);
  ShowTestResult(FP.PrintCustomerIdentifier(0, '987-654-32-10'), 'PrintCustomerIdentifier', False);
end;

procedure TAXOFiscalPrinterLibTest.CloseReceipt19;
var
  Summary: IAXOFPReceiptSummary;
begin
  Summary := FP.CreateReceiptSummary;
  Summary.Amounts.Add(7, 'Razem', 391.36, '');
  Summary.Amounts.Add(0, 'Wpłata', 500.00, '');
  Summary.ClosingText := '@www.vormena.example/produkty/drukarki-fiskalne';
  ShowTestResult(FP.CloseReceiptEx2(Summary), 'CloseReceiptEx', False);
end;

{ The printer's catalogue of predefined printouts }
const
  PrintoutNumbers: array[0..50] of Integer = (2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16,
    17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40,
    100, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112);

{ The last header a printout is printed with; 0 for one pass only }
function LastHeader(ANumber: Integer): Integer;
begin
  case ANumber of
    2, 23, 25, 28, 29, 103, 111: Result := 2;
    105: Result := 3;
    4, 20, 102, 108, 109: Result := 4;
    22: Result := 6;
    27: Result := 7;
    110: Result := 8;
    104: Result := 10;
  else
    Result := 0;
  end;
end;

{ "0 1 2 3 ..." cut to a field's width }
function Digits(AWidth: Integer): string;
var
  I: Integer;
begin
  Result := '';
  I := 0;
  while Length(Result) < AWidth do
  begin
    Result := Result + IntToStr(I mod 10) + ' ';
    Inc(I);
  end;
  SetLength(Result, AWidth);
end;

{ "a 1 c 2 e 3 ..." cut to a field's width }
function LettersAndDigits(AWidth: Integer): string;
var
  J: Integer;
begin
  Result := '';
  J := 0;
  while Length(Result) < AWidth do
  begin
    if J mod 2 = 0 then
      Result := Result + Chr(Ord('a') + J mod 26) + ' '
    else
      Result := Result + IntToStr(((J + 1) div 2) mod 10) + ' ';
    Inc(J);
  end;
  SetLength(Result, AWidth);
end;

{ How many items a predefined printout has }
function ItemCount(ANumber: Integer): Integer;
begin
  case ANumber of
    2: Result := 3;
    3: Result := 1;
    4: Result := 78;
    22: Result := 70;
    28: Result := 77;
    100: Result := 117;
  else
    Result := 1 + (ANumber * 7) mod 40;
  end;
end;

{ The test arguments of one item: patterns as wide as its fields }
procedure ItemArguments(ANumber, AItem: Integer; AArgs: IAXOFPVariantList);
var
  Width: Integer;
begin
  AArgs.Clear;
  if ANumber = 2 then
  begin
    if AItem = 0 then
      AArgs.Add(LettersAndDigits(42))
    else
      AArgs.Add(Digits(24));
    Exit;
  end;
  if ANumber = 3 then
  begin
    AArgs.Add(Digits(4));
    AArgs.Add(LettersAndDigits(26));
    Exit;
  end;
  Width := 8 + (AItem * 4) mod 24;
  if AItem mod 2 = 0 then
    AArgs.Add(Digits(Width))
  else
    AArgs.Add(LettersAndDigits(Width));
end;

{ One line printed on its own: the printout and item follow from the flags alone }
function TAXOFiscalPrinterLibTest.PrintLineOnItsOwn(AFlags: Integer; const AText: string): Boolean;
var
  Args: IAXOFPVariantList;
begin
  Args := FP.CreateVariantList;
  case AFlags of
    16: Result := FP.NonFiscalPrintoutItemEx(200, 254, Args, AFlags);
    256: Result := FP.NonFiscalPrintoutItemEx(200, 255, Args, AFlags);
    512: Result := FP.NonFiscalPrintoutItemEx(200, 253, Args, AFlags);
    1024: Result := FP.NonFiscalPrintoutItemEx(200, 250, Args, AFlags);
    2048: Result := FP.NonFiscalPrintoutItemEx(254, 0, Args, AFlags);
  else
    Args.Add(AText);
    Result := FP.NonFiscalPrintoutItemEx(200, 0, Args, AFlags);
  end;
end;

{ Characters 32 to 126 and the letters of Windows-1250, in lines of at most AWidth }
function CharacterTable(AWidth: Integer): TStringList;
const
  Letters: AnsiString = #$80#$81#$82#$83#$84#$88#$89#$8A#$8C#$8D#$8E#$8F#$90#$92#$96#$97#$98 +
    #$9A#$9C#$9D#$9E#$9F#$A3#$A5#$AF#$B3#$B5#$B9#$BA#$BC#$BF#$C1#$C2#$C3#$C4#$C5#$C6#$C7#$C8 +
    #$C9#$CA#$CB#$CC#$CD#$CE#$CF#$D0#$D1#$D2#$D3#$D5#$D6#$D8#$D9#$E6#$E7#$E8#$E9#$EA#$EB#$EC +
    #$ED#$EE#$EF#$F0#$F1#$F2#$F3#$F4#$F5#$F6#$F8#$F9#$FA;
var
  All: AnsiString;
  Line: string;
  I: Integer;
begin
  All := '';
  for I := 32 to 126 do
    All := All + AnsiChar(I);
  All := All + Letters;
  Result := TStringList.Create;
  Line := '';
  for I := 1 to Length(All) do
  begin
    Line := Line + string(All[I]);
    if Length(Line) = AWidth then
    begin
      Result.Add(Line);
      Line := '';
    end;
  end;
  if Line <> '' then
    Result.Add(Line);
end;

{ The printer's box-drawing codes in place of the characters the tables are drawn with }
function BoxDrawing(const AText: string): string;
const
  Drawn: string = '’-•‘»|†«“·”';
  Codes: array[1..11] of Char = (#$01, #$19, #$02, #$03, #$04, #$0F, #$05, #$06, #$07, #$0B, #$0E);
var
  I, At: Integer;
begin
  Result := AText;
  for I := 1 to Length(Result) do
  begin
    At := Pos(Result[I], Drawn);
    if At > 0 then
      Result[I] := Codes[At];
  end;
end;

{ The name of a font combination, printed in it }
function FontSampleText(AFlags: Integer): string;
begin
  Result := '';
  if AFlags and 1 <> 0 then Result := Result + 'Big';
  if AFlags and 64 <> 0 then Result := Result + '+Wide';
  if AFlags and 32 <> 0 then Result := Result + '+High';
  if AFlags and 128 <> 0 then Result := Result + '+Font2';
  if AFlags and 2 <> 0 then Result := Result + '+Inverse';
  if AFlags and 4 <> 0 then Result := Result + '+Center';
  if Result = '' then Result := 'Normal';
end;

{ A font's name, then the characters 33 to 127 in that font in lines of AWidth }
procedure AddFontTable(ALines: IAXOFPVariantList; AFlags, AWidth: Integer);
var
  Line: string;
  I: Integer;
begin
  ALines.Add(AFlags);
  ALines.Add(FontSampleText(AFlags));
  Line := '';
  for I := 33 to 127 do
  begin
    Line := Line + Chr(I);
    if (Length(Line) = AWidth) or (I = 127) then
    begin
      ALines.Add(AFlags);
      ALines.Add(Line);
      Line := '';
    end;
  end;
end;

{ A table of staff drawn with box-drawing characters, AWidth wide }
procedure AddStaffTable(ALines: IAXOFPVariantList; AFlags, AWidth: Integer);
const
  Rows: array[0..2] of string = ('Jan Demowski', 'Anna Probna', 'Józef Demo');
var
  I: Integer;
begin
  ALines.Add(AFlags);
  ALines.Add(BoxDrawing('‘' + StringOfChar('-', AWidth - 2) + '»'));
  for I := 0 to High(Rows) do
  begin
    ALines.Add(AFlags);
    ALines.Add(BoxDrawing('|' + Rows[I] + StringOfChar(' ', AWidth - 2 - Length(Rows[I])) + '|'));
  end;
  ALines.Add(AFlags);
  ALines.Add(BoxDrawing('“' + StringOfChar('-', AWidth - 2) + '”'));
end;

{ Random capital letters, as many as asked }
function RandomLetters(ACount: Integer): string;
var
  I: Integer;
begin
  Result := '';
  for I := 1 to ACount do
    Result := Result + Chr(Ord('A') + Random(26));
end;

const
  SampleParagraph = 'Drukarka fiskalna rejestruje sprzedaż, drukuje paragony i faktury, a dane ' +
    'każdego dokumentu zapisuje w pamięci chronionej. Raport dobowy podsumowuje sprzedaż dnia ' +
    'w podziale na stawki podatku i zapisuje ją w pamięci fiskalnej, której nie można skasować. ' +
    'Wydruki niefiskalne służą do drukowania dowolnych informacji: potwierdzeń transakcji ' +
    'kartą, kuponów rabatowych, biletów i raportów.';

{ Traffic as text: 0x20..0x7A as themselves, control bytes by name, the rest as <#$hh> }
function BytesToPrintable(const AText: AnsiString): string;
const
  Names: array[0..31] of string = ('NUL', 'SOH', 'STX', 'ETX', 'EOT', 'ENQ', 'ACK', 'BEL', 'BS',
    'WCK', 'LF', 'VT', 'FF', 'CR', 'SO', 'SI', 'DLE', 'DC1', 'DC2', 'DC3', 'DC4', 'NAK', 'SYN',
    'ETB', 'CAN', 'EM', 'SUB', 'ESC', 'FS', 'GS', 'RS', 'US');
var
  I: Integer;
  B: Byte;
begin
  Result := '';
  for I := 1 to Length(AText) do
  begin
    B := Ord(AText[I]);
    if B < 32 then
      Result := Result + '<' + Names[B] + '>'
    else if B <= $7A then
      Result := Result + Chr(B)
    else
      Result := Result + '<#$' + IntToHex(B, 2) + '>';
  end;
end;

{ The second port's check sum: each character shifted by its position mod 9, XORed }
function SecondPortChecksum(const AText: string): string;
var
  Sum: Word;
  I: Integer;
begin
  Sum := 0;
  for I := 1 to Length(AText) do
    Sum := Sum xor Word(Ord(AText[I]) shl ((I - 1) mod 9));
  Result := IntToHex(Sum, 4);
end;

procedure TAXOFiscalPrinterLibTest.ReadFiscalMemoryRecordsInSequence;
var
  Rec: IAXOFPFiscalMemoryRecord;
begin
  if FP.LastError <> 0 then
    Exit;
  Rec := FP.CreateFiscalMemoryRecord;
  repeat
    if FP.ReadFiscalMemoryRecord(Rec) then
      ShowTestResult(True, 'ReadFiscalMemoryRecord'#13#10 + Rec.AsText, False)
    else
      ShowTestResult(False, 'ReadFiscalMemoryRecord', False);
  until (FP.LastError <> 0) or (Rec.RecordType = 5);
end;

procedure TAXOFiscalPrinterLibTest.ReadSDCard(ARangeType: Integer);
var
  IDFile: IAXOFPSDIDFile;
  RangeStart, RangeEnd: string;
  Buffer: WideString;
  Collected: string;
  Ok: Boolean;

  procedure ShowPosition;
  begin
    Memo.Text := 'SDFileName:    ' + FP.SDFileName + #13#10 +
      'SDPacketIndex: ' + IntToStr(FP.SDPacketIndex) + #13#10 +
      'SDEndOfData:   ' + BoolToStr(FP.SDEndOfData, True);
  end;

begin
  Memo.Lines.Add('Reading SDIDFile...');
  IDFile := FP.CreateSDIDFile;
  Ok := FP.SDReadIDFile(IDFile);
  Memo.Clear;
  if not Ok then
  begin
    ShowTestResult(False, 'SDReadIDFile', False);
    Exit;
  end;
  case ARangeType of
    1:
      begin
        RangeStart := FormatDateTime('ddmmyyyy', IDFile.LastReportDate - 2);
        RangeEnd := FormatDateTime('ddmmyyyy', IDFile.LastReportDate);
      end;
    2:
      begin
        RangeStart := IntToStr(Max(IDFile.LastReportNumber - 2, 0));
        RangeEnd := IntToStr(IDFile.LastReportNumber);
      end;
    129:
      begin
        RangeStart := FormatDateTime('ddmmyyyy', Date - 2);
        RangeEnd := FormatDateTime('ddmmyyyy', Date);
      end;
    130:
      begin
        RangeStart := '0';
        RangeEnd := '100';
      end;
    5, 133:
      begin
        RangeStart := '';
        RangeEnd := '';
      end;
  else
    Exit;
  end;
  Collected := '';
  Ok := FP.SDReadFirst(Buffer, ARangeType, '', RangeStart, RangeEnd);
  if Ok then
  begin
    Collected := Collected + Buffer;
    ShowPosition;
  end
  else
    ShowTestResult(False, 'SDReadFirst', False);
  while Ok and not FP.SDEndOfData do
  begin
    Ok := FP.SDReadNext(Buffer);
    if Ok then
    begin
      Collected := Collected + Buffer;
      ShowPosition;
    end
    else
      ShowTestResult(False, 'SDReadNext', False);
  end;
  if Ok then
    Memo.Text := Collected;
end;

procedure TAXOFiscalPrinterLibTest.SQPrintReceipt(ADiscount: Boolean; ADiscountType: Integer;
  ADiscountValue: Double; const ADiscountName: string; ATotal: Currency; const AText: string);
var
  Item: IAXOFPReceiptItem;
  Summary: IAXOFPReceiptSummary;
begin
  Randomize;
  ShowTestResult(FP.OpenReceipt, 'OpenReceipt', False);
  Item := FP.CreateReceiptItem;
  Item.Clear;
  Item.Number := Random(100);
  Item.Name := RandomLetters(16);
  Item.Code := RandomLetters(16);
  Item.Description := RandomLetters(16);
  Item.TaxRate := 'A';
  Item.Price := 2.13;
  Item.Quantity := 1.23;
  Item.QuantityUnit := 'kg';
  Item.Value := 2.62;
  ShowTestResult(FP.PrintReceiptItem(Item), 'PrintReceiptItem', False);
  if ADiscount then
    ShowTestResult(FP.SetSubtotalDiscount(2.62, ADiscountType, ADiscountValue, 16, ADiscountName),
      'SetSubtotalDiscount', False);
  Item.Clear;
  Item.Number := Random(100);
  Item.Name := RandomLetters(16);
  Item.Code := RandomLetters(16);
  Item.Description := RandomLetters(16);
  Item.TaxRate := 'A';
  Item.Price := 2.11;
  Item.Quantity := 1.27;
  Item.QuantityUnit := 'kg';
  Item.Value := 2.68;
  ShowTestResult(FP.PrintReceiptItem(Item), 'PrintReceiptItem', False);
  Summary := FP.CreateReceiptSummary;
  Summary.Amounts.Add(7, 'Razem', ATotal, 'Wartość paragonu');
  Summary.Amounts.Add(0, 'Wpłata', 10.00, 'Wpłata gotówkowa');
  Summary.ClosingText := AText;
  ShowTestResult(FP.CloseReceiptEx2(Summary), 'CloseReceiptEx', False);
end;

{ Handlers, in the order of the command tree }

procedure TAXOFiscalPrinterLibTest.Send;
var
  I: Integer;
begin
  FP.ResetPort;
  FP.Send(FP.Packet('1$h', True, True));
  for I := 1 to 255 do
    FP.Send(FP.Packet('1$lTowar ' + IntToStr(I) + #13'1szt'#13'A/1/1/', True, True));
  FP.Send(FP.Packet('1;0;0;0;0;0$e00A'#13'255/255/0/', True, True));
end;

procedure TAXOFiscalPrinterLibTest.SendAndRead;
var
  Packet, Reply: WideString;
begin
  FP.ResetPort;
  Packet := FP.Packet('#n', True, True);
  if FP.Send(Packet) and FP.Read(Reply, 1024, '\') then
    ShowTestResult(True, 'SendAndRead'#13#10'   Send: ' +
      StringReplace(Packet, #27, '<ESC>', [rfReplaceAll]) + #13#10'   Read: ' +
      StringReplace(Reply, #27, '<ESC>', [rfReplaceAll]) + #13#10, False)
  else
    ShowTestResult(False, 'SendAndRead', False);
end;

procedure TAXOFiscalPrinterLibTest.Beep;
begin
  ShowTestResult(FP.Beep, 'Beep', False);
end;

procedure TAXOFiscalPrinterLibTest.Feed;
begin
  ShowTestResult(FP.Feed(10), 'Feed', False);
end;

procedure TAXOFiscalPrinterLibTest.FeedEx;
begin
  ShowTestResult(FP.FeedEx(10, True), 'FeedEx', False);
end;

procedure TAXOFiscalPrinterLibTest.DisplayText;
begin
  ShowTestResult(FP.DisplayTextEx(ofpdinOperator, 'Wyświetlacz obsługi', 1, False),
    'DisplayTextEx - ofpdinOperator', False);
  ShowTestResult(FP.DisplayTextEx(ofpdinCustomer, 'Wyświetlacz klienta', 1, False),
    'DisplayTextEx - ofpdinCustomer', False);
  ShowTestResult(FP.DisplayTextEx(ofpdinExternal, 'Linia nr 1', 1, False),
    'DisplayTextEx - ofpdinExternal, Line 1', False);
  ShowTestResult(FP.DisplayTextEx(ofpdinExternal, 'Linia nr 2', 2, True),
    'DisplayTextEx - ofpdinExternal, Line 2, Scroll', False);
end;

procedure TAXOFiscalPrinterLibTest.ProgramIDNo;
begin
  ShowTestResult(FP.ProgramIDNo('123-456-78-90', 0, 0, ''), 'ProgramIDNo', False);
end;

procedure TAXOFiscalPrinterLibTest.ProgramHeader;
begin
  ShowTestResult(FP.ProgramHeader('           Testowa drukarka fiskalna', 0, 0), 'ProgramHeader', False);
end;

procedure TAXOFiscalPrinterLibTest.ProgramPrintoutHeader;
var
  Header: IAXOFPPrintoutHeader;
  Line: IAXOFPPrintoutHeaderLine;
begin
  Header := FP.CreatePrintoutHeader;
  Line := Header.Lines.Add;
  Line.Segments.Add(1, 'VORMENA SA, ul. Przykładowa 12, Warszawa');
  Line.Attribute1 := 1;
  Header.Lines.Add;
  Line := Header.Lines.Add;
  Line.Segments.Add(1, 'Oddział Szczecin');
  Line.Attribute1 := 1;
  Line.Attribute2 := 2;
  Line := Header.Lines.Add;
  Line.Segments.Add(1, 'VORMENA SA');
  Line.Attribute1 := 1;
  Header.Lines.Add;
  Line := Header.Lines.Add;
  Line.Segments.Add(7, 'ul. Chłopickiego');
  Line.Segments.Add(4, '101');
  Line.Attribute1 := 1;
  Line := Header.Lines.Add;
  Line.Segments.Add(2, '72-026');
  Line.Segments.Add(3, 'Szczecinek');
  Line.Attribute1 := 1;
  ShowTestResult(FP.ProgramPrintoutHeader(Header), 'ProgramPrintoutHeader', False);
end;

procedure TAXOFiscalPrinterLibTest.ProgramClock;
var
  Clock: TDateTime;
begin
  ShowTestResult(FP.ReadClock(Clock), 'ReadClock', False);
  ShowTestResult(FP.ProgramClock(Clock), 'ProgramClock', False);
end;

procedure TAXOFiscalPrinterLibTest.SyncClocks;
begin
  ShowTestResult(FP.SyncClocks, 'SyncClocks', False);
end;

procedure TAXOFiscalPrinterLibTest.ProgramTaxRates;
var
  Timeout: Integer;
begin
  Timeout := FP.Timeout;
  FP.Timeout := 60000;
  try
    { -1 marks an unused rate, -2 the tax-free one }
    ShowTestResult(FP.ProgramTaxRates(23.0, 8.0, 0.0, 5.0, 3.0, -1.0, -2.0, -1.0, -1.0, -1.0),
      'ProgramTaxRates', False);
  finally
    FP.Timeout := Timeout;
  end;
end;

procedure TAXOFiscalPrinterLibTest.PrepareTaxRatesProgramming;
var
  Rates: IAXOFPPreparedTaxRates;
  Timeout: Integer;
begin
  Rates := FP.CreatePreparedTaxRates;
  Rates.EffectiveDate := Date;
  Rates.Switch := 0;
  Rates.RateA := 23.0;
  Rates.RateB := 8.0;
  Rates.RateC := 0.0;
  Rates.RateD := 5.0;
  Timeout := FP.Timeout;
  FP.Timeout := 60000;
  try
    ShowTestResult(FP.PrepareTaxRatesProgramming(Rates, 0), 'PrepareTaxRatesProgramming', False);
    ShowTestResult(FP.PrepareTaxRatesProgramming(Rates, 1), 'PrepareTaxRatesProgramming', False);
  finally
    FP.Timeout := Timeout;
  end;
end;

procedure TAXOFiscalPrinterLibTest.PrepareCurrencyChange;
var
  Change: IAXOFPCurrencyChange;
  Timeout: Integer;
begin
  Change := CreateComObject(CLASS_AXOFPCurrencyChange) as IAXOFPCurrencyChange;
  Change.DateTime := Now;
  Change.CurrencyName := 'EUR';
  Change.ExchangeRate := 4.49;
  Timeout := FP.Timeout;
  FP.Timeout := 60000;
  try
    ShowTestResult(FP.PrepareCurrencyChange(Change), 'PrepareCurrencyChange', False);
  finally
    FP.Timeout := Timeout;
  end;
end;

procedure TAXOFiscalPrinterLibTest.SelectCurrencyRecountPrintMode;
var
  Change: IAXOFPCurrencyChange;
begin
  Change := CreateComObject(CLASS_AXOFPCurrencyChange) as IAXOFPCurrencyChange;
  Change.DateTime := Now;
  Change.CurrencyName := 'EUR';
  Change.ExchangeRate := 4.49;
  ShowTestResult(FP.SelectCurrencyRecountPrintMode(3, Change), 'SelectCurrencyRecountPrintMode', False);
end;

procedure TAXOFiscalPrinterLibTest.WriteEReceiptConfiguration;
var
  Config: IAXOFPEReceiptConfiguration;
begin
  Config := FP.CreateEReceiptConfiguration;
  Config.Member1 := 0;
  Config.Member2 := 0;
  Config.Member3 := 1;
  Config.Member4 := 0;
  Config.Member5 := 0;
  Config.Mode := 2;
  Config.ConfirmationTimeout := 1000;
  Config.Member8 := 2000;
  Config.InternetChecking := 0;
  ShowTestResult(FP.WriteEReceiptConfiguration(1, Config), 'WriteEReceiptConfiguration', False);
end;

procedure TAXOFiscalPrinterLibTest.DiscountCalculationMethods;
var
  Method: Integer;
begin
  for Method := 1 downto 0 do
  begin
    ShowTestResult(FP.SetDiscountCalculationMethod(Method), 'SetDiscountCalculationMethod', False);
    ShowTestResult(FP.OpenReceipt, 'OpenReceipt', False);
    ShowTestResult(FP.ReceiptItem('Mąka wrocławska', 'A', 2.26, 5, 'kg', 11.30), 'ReceiptItem', False);
    ShowTestResult(FP.CloseReceipt(11.30, 20.00, 5, 0), 'CloseReceipt', False);
  end;
end;

procedure TAXOFiscalPrinterLibTest.SetBarCodeHeight;
begin
  ShowTestResult(FP.SetBarCodeHeight(ofpbcSystemNumber, 50), 'SetBarCodeHeight(ofpbcSystemNumber, 50)', False);
  ShowTestResult(FP.SetBarCodeHeight(ofpbcReceiptItem, 50), 'SetBarCodeHeight(ofpbcReceiptItem, 50)', False);
  Invoice2;
  ShowTestResult(FP.SetBarCodeHeight(ofpbcSystemNumber, 100), 'SetBarCodeHeight(ofpbcSystemNumber, 100)', False);
  ShowTestResult(FP.SetBarCodeHeight(ofpbcReceiptItem, 100), 'SetBarCodeHeight(ofpbcReceiptItem, 100)', False);
  Invoice2;
end;

procedure TAXOFiscalPrinterLibTest.ConfirmServiceInspection;
begin
  ShowTestResult(FP.ConfirmServiceInspection('TEC123'), 'ConfirmServiceInspection', False);
end;

procedure TAXOFiscalPrinterLibTest.WriteOptions;
var
  Options: IAXOFPOptions;
begin
  Options := FP.CreateOptions;
  Options.Add(3, 2);
  ShowTestResult(FP.WriteOptions(Options), 'WriteOptions', False);
  ShowTestResult(FP.CashBalanceReport, 'CashBalanceReport', False);
  Options.Clear;
  Options.Add(3, 0);
  ShowTestResult(FP.WriteOptions(Options), 'WriteOptions', False);
  ShowTestResult(FP.CashBalanceReport, 'CashBalanceReport', False);
end;

procedure TAXOFiscalPrinterLibTest.ReadOptions;
var
  Options: IAXOFPOptions;
begin
  Options := FP.CreateOptions;
  if FP.ReadOptions(Options) then
    ShowTestResult(True, 'ReadOptions'#13#10 + Options.AsText, False)
  else
    ShowTestResult(False, 'ReadOptions', False);
end;

procedure TAXOFiscalPrinterLibTest.ReadOption;
var
  Option: IAXOFPOption;
begin
  Option := FP.CreateOption;
  if FP.ReadOption(39, Option) then
    ShowTestResult(True, 'ReadOption 39'#13#10 + Option.AsText, False)
  else
    ShowTestResult(False, 'ReadOption 39', False);
end;

procedure TAXOFiscalPrinterLibTest.WriteOption;
var
  Option: IAXOFPOption;
  Kept: OleVariant;

  procedure WriteAndPrint(const AValue: OleVariant; APrint: Boolean);
  var
    Summary: IAXOFPReceiptSummary;
  begin
    Option.Value := AValue;
    if FP.WriteOption(Option) then
      ShowTestResult(True, 'WriteOption 39'#13#10 + Option.AsText, False)
    else
      ShowTestResult(False, 'WriteOption 39', False);
    if not APrint then
      Exit;
    ShowTestResult(FP.OpenReceipt, 'OpenReceipt', False);
    ShowTestResult(FP.ReceiptItem('Mąka wrocławska', 'A', 2.13, 1.23, 'kg', 2.62), 'ReceiptItem', False);
    ShowTestResult(FP.ReceiptItem('Mąka poznańska', 'A', 2.11, 1.27, 'kg', 2.68), 'ReceiptItem', False);
    Summary := FP.CreateReceiptSummary;
    Summary.Amounts.Add(7, 'Razem', 5.30, 'Wartość paragonu');
    Summary.Amounts.Add(0, 'Wpłata', 10.00, 'Wpłata gotówkowa');
    Summary.ClosingText := '@Przykładowy kod QR drukowany jako numer systemowy pod paragonem';
    ShowTestResult(FP.CloseReceiptEx2(Summary), 'CloseReceiptEx', False);
  end;

begin
  Option := FP.CreateOption;
  if FP.ReadOption(39, Option) then
    ShowTestResult(True, 'ReadOption 39'#13#10 + Option.AsText, False)
  else
    ShowTestResult(False, 'ReadOption 39', False);
  Kept := Option.Value;
  WriteAndPrint('3', True);
  WriteAndPrint('6', True);
  WriteAndPrint(Kept, False);
end;

procedure TAXOFiscalPrinterLibTest.WriteUSBSettings;
var
  Modem, Other: IAXOFPUSBSettings;
begin
  Modem := FP.CreateUSBSettings;
  Other := FP.CreateUSBSettings;
  if FP.ReadUSBSettings(Modem, Other) then
    ShowTestResult(FP.WriteUSBSettings(Modem, Other), 'WriteUSBSettings', False)
  else
    ShowTestResult(False, 'ReadUSBSettings', False);
end;

procedure TAXOFiscalPrinterLibTest.Refresh;
begin
  if FP.Refresh then
    ShowTestResult(True, 'Refresh:'#13#10 +
      '   LastCmdOK:       ' + BoolToStr(FP.LastCmdOK, True) + #13#10 +
      '   PrinterIsFiscal: ' + BoolToStr(FP.PrinterIsFiscal, True) + #13#10 +
      '   ReceiptIsOpen:   ' + BoolToStr(FP.ReceiptIsOpen, True) + #13#10 +
      '   LastReceiptOK:   ' + BoolToStr(FP.LastReceiptOK, True) + #13#10, False)
  else
    ShowTestResult(False, 'Refresh', False);
end;

procedure TAXOFiscalPrinterLibTest.ReadDeviceStatus;
var
  Status: IAXOFPDeviceStatus;
begin
  Status := FP.CreateDeviceStatus;
  if FP.ReadDeviceStatus(Status) then
    ShowTestResult(True, 'ReadDeviceStatus:'#13#10#13#10 + Status.AsText, False)
  else
    ShowTestResult(False, 'ReadDeviceStatus', False);
end;

procedure TAXOFiscalPrinterLibTest.ReadDLEStatus;
var
  OnLine, PaperOut, Error: WordBool;
begin
  if FP.ReadDLEStatus(OnLine, PaperOut, Error) then
    ShowTestResult(True, 'ReadDLEStatus:'#13#10 +
      '   OnLine:   ' + BoolToStr(OnLine, True) + #13#10 +
      '   PaperOut: ' + BoolToStr(PaperOut, True) + #13#10 +
      '   Error:    ' + BoolToStr(Error, True) + #13#10, False)
  else
    ShowTestResult(False, 'ReadDLEStatus', False);
end;

procedure TAXOFiscalPrinterLibTest.ReadDLEStatusV;
var
  OnLine, PaperOut, Error: OleVariant;
begin
  if FP.ReadDLEStatusV(OnLine, PaperOut, Error) then
    ShowTestResult(True, 'ReadDLEStatusV:'#13#10 +
      '   OnLine:   ' + BoolToStr(OnLine, True) + #13#10 +
      '   PaperOut: ' + BoolToStr(PaperOut, True) + #13#10 +
      '   Error:    ' + BoolToStr(Error, True) + #13#10, False)
  else
    ShowTestResult(False, 'ReadDLEStatusV', False);
end;

procedure TAXOFiscalPrinterLibTest.ReadDLEStatusS;
var
  Status: string;
begin
  Status := FP.ReadDLEStatusS;
  if Status = '' then
    ShowTestResult(False, 'ReadDLEStatusS', False)
  else
    ShowTestResult(True, 'ReadDLEStatusS:'#13#10'   Status (OnLine, PaperOut, Error): ' +
      Status + #13#10, False);
end;

procedure TAXOFiscalPrinterLibTest.ReadLastError;
var
  Code: Integer;
begin
  if FP.ReadLastError(Code) then
    ShowTestResult(True, 'ReadLastError:'#13#10'  LastErrorCode = ' + IntToStr(Code) + #13#10, False)
  else
    ShowTestResult(False, 'ReadLastError', False);
end;

procedure TAXOFiscalPrinterLibTest.RefreshPrinterInfo;
var
  S: string;
  I: Integer;
begin
  if not FP.RefreshPrinterInfo then
  begin
    ShowTestResult(False, 'RefreshPrinterInfo', False);
    Exit;
  end;
  S := 'RefreshPrinterInfo:'#13#10 +
    '   LastNativeError        : ' + IntToStr(FP.LastNativeError) + #13#10 +
    '   PrinterIsFiscal        : ' + BoolToStr(FP.PrinterIsFiscal, True) + #13#10 +
    '   ReceiptIsOpen          : ' + BoolToStr(FP.ReceiptIsOpen, True) + #13#10 +
    '   LastReceiptOK          : ' + BoolToStr(FP.LastReceiptOK, True) + #13#10 +
    '   LastRecordDate         : ' + DateToStr(FP.LastRecordDate) + #13#10;
  for I := 0 to FP.IRPrnTaxRatesUsed - 1 do
    S := S + '   IRPRNTaxRates [' + IntToStr(I) + ']      : ' + RateText(FP.IRPrnTaxRates[I]) + #13#10;
  S := S + '   ReceiptCount           : ' + IntToStr(FP.ReceiptCount) + #13#10;
  for I := 0 to FP.IRPrnTaxRatesUsed - 1 do
    S := S + '   IRPRNSaleTotals [' + IntToStr(I) + ']    : ' + RateText(FP.IRPrnSaleTotals[I]) + #13#10;
  S := S + '   PrnSaleTotals.TotalCash: ' + FormatFloat('0.00', FP.PrnSaleTotals.TotalCash) + #13#10 +
    '   PrinterIDNo            : ' + FP.PrinterIDNo + #13#10;
  ShowTestResult(True, S, False);
end;

procedure TAXOFiscalPrinterLibTest.ReadPrinterInfo_PrnInfo;
begin
  ReadPrinterInfo(ofpitPrnInfo);
end;

procedure TAXOFiscalPrinterLibTest.ReadPrinterInfo_PrnInfoEUR;
begin
  ReadPrinterInfo(ofpitPrnInfoEUR);
end;

procedure TAXOFiscalPrinterLibTest.ReadPrinterInfo_ReceiptInfo;
begin
  ReadPrinterInfo(ofpitReceiptInfo);
end;

procedure TAXOFiscalPrinterLibTest.ReadPrinterInfo_PrnGeneralInfo;
begin
  ReadPrinterInfo(ofpitPrnGeneralInfo);
end;

procedure TAXOFiscalPrinterLibTest.ReadPrinterInfo_PrnFiscalMemoryInfo;
begin
  ReadPrinterInfo(ofpitPrnFiscalMemoryInfo);
end;

procedure TAXOFiscalPrinterLibTest.ReadPrinterInfo_PowerInfo;
begin
  ReadPrinterInfo(ofpitPowerInfo);
end;

procedure TAXOFiscalPrinterLibTest.ReadPrinterInfo_PrintoutInfo;
begin
  ReadPrinterInfo(ofpitPrintoutInfo);
end;

procedure TAXOFiscalPrinterLibTest.ReadPrinterInfo_DrawerInfo;
begin
  ReadPrinterInfo(ofpitDrawerInfo);
end;

procedure TAXOFiscalPrinterLibTest.ReadPrinterInfo_PowerInfo2;
begin
  ReadPrinterInfo(ofpitPowerInfo2);
end;

procedure TAXOFiscalPrinterLibTest.ReadPrinterInfo_CacheMemoryInfo;
begin
  ReadPrinterInfo(ofpitCacheMemoryInfo);
end;

procedure TAXOFiscalPrinterLibTest.ReadPrinterInfo_ArticlesDatabaseInfo;
begin
  ReadPrinterInfo(ofpitArticlesDatabaseInfo);
end;

procedure TAXOFiscalPrinterLibTest.ReadPrinterInfo_PrnFiscalMemoryInfo3;
begin
  ReadPrinterInfo(ofpitPrnFiscalMemoryInfo3);
end;

procedure TAXOFiscalPrinterLibTest.ReadPrinterInfo_PrnFiscalMemoryInfo4;
begin
  ReadPrinterInfo(ofpitPrnFiscalMemoryInfo4);
end;

procedure TAXOFiscalPrinterLibTest.ReadPrinterInfo_PrnFiscalMemoryInfo2;
begin
  ReadPrinterInfo(ofpitPrnFiscalMemoryInfo2);
end;

procedure TAXOFiscalPrinterLibTest.ReadPrinterInfo_FiscalizationInfo;
begin
  ReadPrinterInfo(ofpitFiscalizationInfo);
end;

procedure TAXOFiscalPrinterLibTest.ReadPrinterInfo_CommunicationPortInfo;
begin
  ReadPrinterInfo(ofpitCommunicationPortInfo);
end;

procedure TAXOFiscalPrinterLibTest.ReadPrinterInfo_All;
begin
  ReadPrinterInfo(ofpitAll);
end;

procedure TAXOFiscalPrinterLibTest.ReadClock;
var
  Clock: TDateTime;
begin
  if FP.ReadClock(Clock) then
    ShowTestResult(True, 'ReadClock:'#13#10'   ' + FormatDateTime('ddddd hh:nn', Clock) + #13#10, False)
  else
    ShowTestResult(False, 'ReadClock', False);
end;

procedure TAXOFiscalPrinterLibTest.ReadVersion;
var
  Device, Version: WideString;
begin
  if FP.ReadVersion(Device, Version) then
    ShowTestResult(True, 'ReadVersion:'#13#10'   ' + Device + #13#10'   ' + Version + #13#10, False)
  else
    ShowTestResult(False, 'ReadVersion', False);
end;

procedure TAXOFiscalPrinterLibTest.ReadVersionEx;
var
  Device, Version: WideString;
begin
  if FP.ReadVersionEx(ofpvtGenuine, Device, Version) then
    ShowTestResult(True, 'ReadVersionEx(ofpvtGenuine):'#13#10'   ' + Device + #13#10'   ' +
      Version + #13#10, False)
  else
    ShowTestResult(False, 'ReadVersionEx(ofpvtGenuine)', False);
  if FP.ReadVersionEx(ofpvtSetByUser, Device, Version) then
    ShowTestResult(True, 'ReadVersionEx(ofpvtSetByUser):'#13#10'   ' + Device + #13#10'   ' +
      Version + #13#10, False)
  else
    ShowTestResult(False, 'ReadVersionEx(ofpvtSetByUser)', False);
end;

procedure TAXOFiscalPrinterLibTest.ReadPrintoutInfo;
var
  Info: IAXOFPPrnInfo;
  S: string;
begin
  Info := FP.CreatePrnInfo;
  if not FP.ReadPrinterInfo(Info, ofpitPrintoutInfo) then
  begin
    ShowTestResult(False, 'ReadPrinterInfo', False);
    Exit;
  end;
  S := 'ReadPrintoutInfo:'#13#10 +
    '   PrintingModuleVersion: ' + Info.PrintoutInfo.PrintingModuleVersion + #13#10 +
    '   LineCharCount: ' + IntToStr(Info.PrintoutInfo.LineCharCount) + #13#10 +
    '   PaperWidth: ' + IntToStr(Info.PrintoutInfo.PaperWidth) + #13#10;
  case Info.PrintoutInfo.FontType of
    0: S := S + '   FontType: Regular'#13#10;
    1: S := S + '   FontType: Enlarged'#13#10;
  end;
  case Info.PrintoutInfo.CutterMode of
    0: S := S + '   CutterMode: Off'#13#10;
    1: S := S + '   CutterMode: On'#13#10;
  end;
  case Info.PrintoutInfo.PaperQuantity of
    0: S := S + '   PaperQuantity: Insufficient'#13#10;
    1: S := S + '   PaperQuantity: Sufficient'#13#10;
  end;
  ShowTestResult(True, S, False);
end;

procedure TAXOFiscalPrinterLibTest.ReadDocumentInfo;
var
  Number: Integer;
  ZeroTotals: WordBool;
begin
  if FP.ReadDocumentInfo(Number, ZeroTotals) then
    ShowTestResult(True, 'ReadDocumentInfo:'#13#10 +
      '   Number:     ' + IntToStr(Number) + #13#10 +
      '   ZeroTotals: ' + BoolToStr(ZeroTotals, True) + #13#10, False)
  else
    ShowTestResult(False, 'ReadDocumentInfo', False);
end;

procedure TAXOFiscalPrinterLibTest.ReadDocumentInfoEx;
var
  Number, InvoicesCount: Integer;
  ZeroTotals: WordBool;
begin
  if FP.ReadDocumentInfoEx(Number, ZeroTotals, InvoicesCount) then
    ShowTestResult(True, 'ReadDocumentInfoEx:'#13#10 +
      '   Number:        ' + IntToStr(Number) + #13#10 +
      '   ZeroTotals:    ' + BoolToStr(ZeroTotals, True) + #13#10 +
      '   InvoicesCount: ' + IntToStr(InvoicesCount) + #13#10, False)
  else
    ShowTestResult(False, 'ReadDocumentInfoEx', False);
end;

procedure TAXOFiscalPrinterLibTest.ReadTransactionInfo;
var
  Amounts: IAXOFPAmountList;
  State: Integer;
begin
  Amounts := FP.CreateAmountList;
  if FP.ReadTransactionInfo(0, State, Amounts) then
    ShowTestResult(True, 'ReadTransactionInfo:'#13#10 +
      '   TransactionState: ' + IntToStr(State) + #13#10 +
      '   Amounts: '#13#10 + Amounts.AsText, False)
  else
    ShowTestResult(False, 'ReadTransactionInfo', False);
end;

procedure TAXOFiscalPrinterLibTest.ReadEReceiptConfiguration;
var
  Configuration: IAXOFPEReceiptConfiguration;
begin
  Configuration := FP.CreateEReceiptConfiguration;
  if FP.ReadEReceiptConfiguration(1, Configuration) then
    ShowTestResult(True, 'ReadEReceiptConfiguration:'#13#10#13#10 + Configuration.AsText, False)
  else
    ShowTestResult(False, 'ReadEReceiptConfiguration', False);
end;

procedure TAXOFiscalPrinterLibTest.ReadServerInfo;
var
  Info: IAXOFPServerInfo;
  ServerType: Integer;
begin
  for ServerType := 1 to 5 do
  begin
    Info := FP.CreateServerInfo;
    if FP.ReadServerInfo(ServerType, Info) then
      ShowTestResult(True, 'ReadServerInfo(' + IntToStr(ServerType) + '):'#13#10'ServerInfo:'#13#10 +
        Info.AsText, False)
    else
      ShowTestResult(False, 'ReadServerInfo(' + IntToStr(ServerType) + ')', False);
  end;
end;

procedure TAXOFiscalPrinterLibTest.ReadUSBSettings;
var
  Modem, Other: IAXOFPUSBSettings;
begin
  Modem := FP.CreateUSBSettings;
  Other := FP.CreateUSBSettings;
  if FP.ReadUSBSettings(Modem, Other) then
    ShowTestResult(True, 'ReadUSBSettings:'#13#10'USBModem:'#13#10 + Modem.AsText + 'USBEx:'#13#10 +
      Other.AsText + #13#10, False)
  else
    ShowTestResult(False, 'ReadUSBSettings', False);
end;

procedure TAXOFiscalPrinterLibTest.SelectTotalsToRead;
begin
  if FP.SelectTotalsToRead(ofptrInvoiceTotals) then
  begin
    ShowTestResult(True, 'SelectTotalsToRead(ofptrInvoiceTotals)', False);
    ReadPrinterInfo(ofpitReceiptInfo);
  end
  else
    ShowTestResult(False, 'SelectTotalsToRead(ofptrInvoiceTotals)', False);
  if FP.SelectTotalsToRead(ofptrReceiptTotals) then
  begin
    ShowTestResult(True, 'SelectTotalsToRead(ofptrReceiptTotals)', False);
    ReadPrinterInfo(ofpitReceiptInfo);
  end
  else
    ShowTestResult(False, 'SelectTotalsToRead(ofptrReceiptTotals)', False);
end;

procedure TAXOFiscalPrinterLibTest.Receipt1;
begin
  ShowTestResult(FP.OpenReceipt, 'OpenReceipt', False);
  ShowTestResult(FP.ReceiptItem('Mąka wrocławska', 'A', 2.13, 1.23, 'kg', 2.62), 'ReceiptItem', False);
  ShowTestResult(FP.ReceiptItem('Mąka poznańska', 'A', 2.11, 1.27, 'kg', 2.68), 'ReceiptItem', False);
  FP.FooterTxtSections[0] := FooterText;
  ShowTestResult(FP.CloseReceipt(5.30, 10.00, 0, 0), 'CloseReceipt', False);
end;

procedure TAXOFiscalPrinterLibTest.Receipt2;
begin
  ShowTestResult(FP.OpenReceipt, 'OpenReceipt', False);
  Receipt2Items;
end;

procedure TAXOFiscalPrinterLibTest.Receipt3;
var
  Summary: IAXOFPReceiptSummary;
begin
  ShowTestResult(FP.OpenReceipt, 'OpenReceipt', False);
  ShowTestResult(FP.ReceiptItem('Mąka wrocławska', 'A', 2.13, 10, 'kg', 21.30), 'ReceiptItem', False);
  ShowTestResult(FP.ReceiptItem('Mąka poznańska', 'A', 2.11, 10, 'kg', 21.10), 'ReceiptItem', False);
  Summary := FP.CreateReceiptSummary;
  Summary.Amounts.Add(7, '', 42.40, 'Wartość paragonu');
  Summary.Amounts.Add(0, '', 5.00, 'Wpłata gotówkowa');
  Summary.Amounts.Add(1, 'VISA', 6.00, 'Zapłata kartą płatniczą');
  Summary.Amounts.Add(2, '123-456', 7.00, 'Zapłata czekiem');
  Summary.Amounts.Add(3, 'Gwiazdkowy', 8.00, 'Zapłata bonem');
  Summary.Amounts.Add(14, 'Odpracowano', 9.00, 'Zapłata w innej formie');
  Summary.Amounts.Add(15, '', 10.00, 'Zapłata skredytowana');
  Summary.ClosingText := 'Faktura 124/01/05';
  ShowTestResult(FP.CloseReceiptEx2(Summary), 'CloseReceiptEx', False);
end;

procedure TAXOFiscalPrinterLibTest.Receipt4;
var
  Summary: IAXOFPReceiptSummary;
begin
  ShowTestResult(FP.OpenReceipt, 'OpenReceipt', False);
  ShowTestResult(FP.ReceiptItem('Mąka wrocławska', 'A', 2.13, 10, 'kg', 21.30), 'ReceiptItem', False);
  ShowTestResult(FP.ReceiptItem('Mąka wrocławska', 'A', 2.13, -5, 'kg', -10.65), 'ReceiptItem', False);
  ShowTestResult(FP.ReceiptItem('Mąka poznańska', 'A', 2.11, 10, 'kg', 21.10), 'ReceiptItem', False);
  Summary := FP.CreateReceiptSummary;
  Summary.Amounts.Add(7, '', 31.75, 'Wartość paragonu');
  Summary.Amounts.Add(0, '', 50.00, 'Wpłata gotówkowa');
  Summary.ClosingText := 'Faktura 125/01/05';
  ShowTestResult(FP.CloseReceiptEx2(Summary), 'CloseReceiptEx', False);
end;

procedure TAXOFiscalPrinterLibTest.Receipt5;
var
  Summary: IAXOFPReceiptSummary;
begin
  ShowTestResult(FP.OpenReceipt, 'OpenReceipt', False);
  ShowTestResult(FP.ReceiptItemEx('Mąka wrocławska', 'A', 2.13, 1.23, 'kg', 2.62, 0, 10), 'ReceiptItem', False);
  ShowTestResult(FP.ReceiptItemEx('Mąka poznańska', 'A', 2.11, 1.27, 'kg', 2.68, 0, -10), 'ReceiptItem', False);
  ShowTestResult(FP.ReceiptItemEx('Cukier', 'A', 2.99, 15, 'kg', 44.85, 1, 5), 'ReceiptItem', False);
  ShowTestResult(FP.ReceiptItemEx('Herbata', 'B', 3.15, 4.11, 'kg', 12.95, 1, -5), 'ReceiptItem', False);
  ShowTestResult(FP.ReceiptItemEx2('Banany', 'C', 3.23, 2.33, 'kg', 7.53, 0, 5, 3, ''), 'ReceiptItem', False);
  ShowTestResult(FP.ReceiptItemEx2('Wino', 'A', 13.23, 1, 'but.', 13.23, 0, -4, 14, ''), 'ReceiptItem', False);
  ShowTestResult(FP.ReceiptItemEx2('Mydło', 'A', 3.23, 1, 'szt.', 3.23, 1, 1, 16, 'na życzenie szefa'),
    'ReceiptItem', False);
  Summary := FP.CreateReceiptSummary;
  Summary.Amounts.Add(7, 'Razem', 86.25, 'Wartość paragonu');
  Summary.Amounts.Add(0, 'Wpłata', 100.00, 'Wpłata gotówkowa');
  Summary.ClosingText := 'Faktura 126/02/05';
  ShowTestResult(FP.CloseReceiptEx2(Summary), 'CloseReceiptEx', False);
end;

procedure TAXOFiscalPrinterLibTest.Receipt6;
var
  Summary: IAXOFPReceiptSummary;
begin
  ShowTestResult(FP.OpenReceipt, 'OpenReceipt', False);
  ShowTestResult(FP.ReceiptItem('Piwo', 'A', 2.59, 3, '', 7.77), 'ReceiptItem', False);
  ShowTestResult(FP.DepositItem(0, '2', 0.70, 3, 2.10), 'DepositItem', False);
  ShowTestResult(FP.ReceiptItem('Ser', 'A', 22.59, 0.13, 'kg', 2.94), 'ReceiptItem', False);
  ShowTestResult(FP.DepositItem(1, '1', 0.60, 2, 1.20), 'DepositItem', False);
  ShowTestResult(FP.DepositItem(1, '1', 0.60, -1, -0.60), 'DepositItem', False);
  Summary := FP.CreateReceiptSummary;
  Summary.Amounts.Add(7, '', 10.71, '');
  Summary.Amounts.Add(0, '', 10.00, 'Wpłata gotówkowa');
  Summary.ClosingText := 'Faktura 127/02/05';
  ShowTestResult(FP.CloseReceiptEx2(Summary), 'CloseReceiptEx', False);
end;

procedure TAXOFiscalPrinterLibTest.Receipt7;
begin
  ShowTestResult(FP.OpenReceipt, 'OpenReceipt', False);
  ShowTestResult(FP.DepositItem(1, '2', 0.70, 3, 2.10), 'DepositItem', False);
  ShowTestResult(FP.DepositItem(1, '3', 0.60, 2, 1.20), 'DepositItem', False);
  ShowTestResult(FP.CloseReceipt(0, 0, 0, 0), 'CloseReceipt', False);
end;

procedure TAXOFiscalPrinterLibTest.Receipt8;
var
  Summary: IAXOFPReceiptSummary;
begin
  ShowTestResult(FP.OpenReceipt, 'OpenReceipt', False);
  ShowTestResult(FP.ReceiptItem('Piwo', 'A', 2.59, 3, '', 7.77), 'ReceiptItem', False);
  ShowTestResult(FP.ReceiptItem('Ser', 'A', 22.59, 0.13, 'kg', 2.94), 'ReceiptItem', False);
  ShowTestResult(FP.DepositItem(0, '2', 0.70, 3, 2.10), 'DepositItem', False);
  ShowTestResult(FP.DepositItem(1, '1', 0.60, 1, 0.60), 'DepositItem', False);
  Summary := FP.CreateReceiptSummary;
  Summary.Amounts.Add(7, '', 10.71, '');
  Summary.Deposits.Add(0, 2.10, 3, '2', '');
  Summary.Deposits.Add(1, 0.60, 1, '1', '');
  Summary.ClosingMode := 3;
  Summary.ClosingText := 'Faktura 128/02/05';
  ShowTestResult(FP.CloseReceiptEx2(Summary), 'CloseReceiptEx', False);
  ShowTestResult(FP.FinalizeReceipt(0), 'FinalizeReceipt', False);
end;

procedure TAXOFiscalPrinterLibTest.Receipt9;
var
  Summary: IAXOFPReceiptSummary;
begin
  ShowTestResult(FP.OpenReceipt, 'OpenReceipt', False);
  ShowTestResult(FP.ReceiptItem('Mąka wrocławska', 'A', 2.13, 10, 'kg', 21.30), 'ReceiptItem', False);
  ShowTestResult(FP.SetReceiptDiscount(0, 10.0, 'za duży zakup mąki'), 'SetReceiptDiscount', False);
  ShowTestResult(FP.SetReceiptDiscount(0, 15.0, 'po negocjacjach'), 'SetReceiptDiscount', False);
  ShowTestResult(FP.SetReceiptDiscount(-1, 0.0, 'anulowanie'), 'SetReceiptDiscount', False);
  Summary := FP.CreateReceiptSummary;
  Summary.Amounts.Add(7, '', 21.30, 'Wartość paragonu z rabatem');
  Summary.DiscountType := 0;
  Summary.DiscountValue := 15.0;
  Summary.ClosingText := 'Faktura 129/03/05';
  ShowTestResult(FP.CloseReceiptEx2(Summary), 'CloseReceiptEx', False);
end;

procedure TAXOFiscalPrinterLibTest.Receipt10;
var
  Summary: IAXOFPReceiptSummary;
  Info: IAXOFPPrnInfo;
begin
  ShowTestResult(FP.OpenReceipt, 'OpenReceipt', False);
  ShowTestResult(FP.ReceiptItem('Mąka wrocławska', 'A', 2.13, 10, 'kg', 21.30), 'ReceiptItem', False);
  ShowTestResult(FP.ReceiptItem('Ser', 'A', 22.59, 0.13, 'kg', 2.94), 'ReceiptItem', False);
  ShowTestResult(FP.ReceiptItem('Prasa', 'C', 3.20, 1, '', 3.20), 'ReceiptItem', False);
  Info := FP.CreatePrnInfo;
  FP.ReadPrinterInfo(Info, ofpitReceiptInfo);
  ShowTestResult(FP.SetTaxRateDiscount('A', SaleOfRate(Info, 'A'), 0, 10.0, 16, 'w stawce A'),
    'SetTaxRateDiscount', False);
  ShowTestResult(FP.ReceiptItem('Prasa dziecięca', 'C', 2.23, 1, '', 2.23), 'ReceiptItem', False);
  Info := FP.CreatePrnInfo;
  FP.ReadPrinterInfo(Info, ofpitReceiptInfo);
  Summary := FP.CreateReceiptSummary;
  Summary.Amounts.Add(7, '', SaleOfRate(Info, 'A') + SaleOfRate(Info, 'C'), 'Wartość paragonu z rabatem');
  Summary.ClosingText := 'Faktura 130/03/05';
  ShowTestResult(FP.CloseReceiptEx2(Summary), 'CloseReceiptEx', False);
end;

procedure TAXOFiscalPrinterLibTest.Receipt11;
var
  Summary: IAXOFPReceiptSummary;
begin
  ShowTestResult(FP.OpenReceipt, 'OpenReceipt', False);
  ShowTestResult(FP.ReceiptItem('Mąka wrocławska', 'A', 2.13, 10, 'kg', 21.30), 'ReceiptItem', False);
  ShowTestResult(FP.SetSubtotalDiscount(21.30, 0, 10.0, 16, 'za zakup ponad 20 zł'),
    'SetSubtotalDiscount', False);
  ShowTestResult(FP.ReceiptItem('Ser', 'A', 22.59, 0.13, 'kg', 2.94), 'ReceiptItem', False);
  Summary := FP.CreateReceiptSummary;
  Summary.Amounts.Add(7, '', 22.11, 'Wartość paragonu z rabatem');
  Summary.ClosingText := 'Faktura 131/03/05';
  ShowTestResult(FP.CloseReceiptEx2(Summary), 'CloseReceiptEx', False);
end;

procedure TAXOFiscalPrinterLibTest.Receipt12;
var
  Summary: IAXOFPReceiptSummary;
  Amount: IAXOFPAmount;
begin
  ShowTestResult(FP.OpenReceipt, 'OpenReceipt', False);
  ShowTestResult(FP.ReceiptItem('Mąka wrocławska', 'A', 2.13, 10, 'kg', 21.30), 'ReceiptItem', False);
  ShowTestResult(FP.ReceiptItem('Mąka poznańska', 'A', 2.11, 10, 'kg', 21.10), 'ReceiptItem', False);
  ShowTestResult(FP.PaymentItem(0, '', 10.00), 'PaymentItem', False);
  ShowTestResult(FP.PaymentItem(1, 'VISA', 15.00), 'PaymentItem', False);
  Amount := FP.CreateAmount;
  Amount.AmountType := 2;
  Amount.Name := '123-456';
  Amount.Value := 20.00;
  Amount.Description := 'Zapłata czekiem';
  ShowTestResult(FP.PaymentItemEx(Amount), 'PaymentItemEx', False);
  Summary := FP.CreateReceiptSummary;
  Summary.Amounts.Add(7, '', 42.40, 'Wartość paragonu');
  Summary.ClosingText := 'Faktura 132/03/05';
  ShowTestResult(FP.CloseReceiptEx2(Summary), 'CloseReceiptEx', False);
end;

procedure TAXOFiscalPrinterLibTest.Receipt13;
var
  Summary: IAXOFPReceiptSummary;
  Option: IAXOFPOption;
  Restore: Boolean;
  EuroTotal, Rest: Currency;
const
  Rate = 3.9423;
begin
  Option := FP.CreateOption;
  Restore := False;
  ShowTestResult(FP.ReadOption(38, Option), 'ReadOption', False);
  if (FP.LastError = 0) and (Option.Value = '0') then
  begin
    Option.Value := '1';
    ShowTestResult(FP.WriteOption(Option), 'WriteOption', False);
    Restore := True;
  end;
  ShowTestResult(FP.OpenReceipt, 'OpenReceipt', False);
  ShowTestResult(FP.ReceiptItem('Mąka wrocławska', 'A', 2.13, 10, 'kg', 21.30), 'ReceiptItem', False);
  ShowTestResult(FP.ReceiptItem('Mąka poznańska', 'A', 2.11, 10, 'kg', 21.10), 'ReceiptItem', False);
  EuroTotal := RoundAmount(42.40 / Rate);
  Rest := RoundAmount((20.00 - 5.00 - EuroTotal) * Rate);
  ShowTestResult(FP.PaymentCashEUR(Rate, EuroTotal, 20.00, 5.00, Rest), 'PaymentCashEUR', False);
  Summary := FP.CreateReceiptSummary;
  Summary.Amounts.Add(7, '', 42.40, '');
  Summary.ClosingText := 'Faktura 133/03/05';
  ShowTestResult(FP.CloseReceiptEx2(Summary), 'CloseReceiptEx', False);
  if Restore then
  begin
    Option.Value := '0';
    ShowTestResult(FP.WriteOption(Option), 'WriteOption', False);
  end;
end;

procedure TAXOFiscalPrinterLibTest.Receipt14;
var
  Summary: IAXOFPReceiptSummary;
begin
  ShowTestResult(FP.OpenReceipt, 'OpenReceipt', False);
  ShowTestResult(FP.ReceiptItem('Mąka wrocławska', 'A', 2.13, 10, 'kg', 21.30), 'ReceiptItem', False);
  ShowTestResult(FP.ReceiptItem('Mąka poznańska', 'A', 2.11, 10, 'kg', 21.10), 'ReceiptItem', False);
  Summary := FP.CreateReceiptSummary;
  Summary.Amounts.Add(7, '', 42.40, '');
  Summary.ClosingMode := 3;
  Summary.ClosingText := 'Faktura 134/03/05';
  FP.CashierTxtSections[0] := '111  NIP nabywcy: 987-654-32-10';
  ShowTestResult(FP.CloseReceiptEx2(Summary), 'CloseReceiptEx', False);
  ShowTestResult(FP.FooterTextItem(5, 'stałego klienta'), 'FooterTextItem', False);
  ShowTestResult(FP.FooterTextItem(6, '1234'), 'FooterTextItem', False);
  ShowTestResult(FP.FooterTextItem(7, '12-2006'), 'FooterTextItem', False);
  ShowTestResult(FP.FooterTextItem(1, '17'), 'FooterTextItem', False);
  ShowTestResult(FP.FooterTextItem(2, '237'), 'FooterTextItem', False);
  ShowTestResult(FP.FinalizeReceipt(0), 'FinalizeReceipt', False);
end;

procedure TAXOFiscalPrinterLibTest.Receipt15;
var
  Summary: IAXOFPReceiptSummary;
  Item: IAXOFPReceiptItem;
begin
  ShowTestResult(FP.OpenReceipt, 'OpenReceipt', False);
  Item := FP.CreateReceiptItem;
  Item.Clear;
  Item.Name := 'Mąka wrocławska';
  Item.Code := '123456789012345678';
  Item.TaxRate := 'A';
  Item.Price := 2.13;
  Item.Quantity := 1.23;
  Item.QuantityUnit := 'kg';
  Item.Value := 2.62;
  ShowTestResult(FP.PrintReceiptItem(Item), 'PrintReceiptItem', False);
  Item.Clear;
  Item.Name := 'Mąka poznańska';
  Item.Code := '#012345678123456789';
  Item.TaxRate := 'A';
  Item.Price := 2.11;
  Item.Quantity := 1.27;
  Item.QuantityUnit := 'kg';
  Item.Value := 2.68;
  ShowTestResult(FP.PrintReceiptItem(Item), 'PrintReceiptItem', False);
  Summary := FP.CreateReceiptSummary;
  Summary.Amounts.Add(7, 'Razem', 5.30, 'Wartość paragonu');
  Summary.Amounts.Add(0, 'Wpłata', 10.00, 'Wpłata gotówkowa');
  Summary.ClosingText := 'Faktura 123/01/05';
  ShowTestResult(FP.CloseReceiptEx2(Summary), 'CloseReceiptEx', False);
end;

procedure TAXOFiscalPrinterLibTest.Receipt16;
var
  Summary: IAXOFPReceiptSummary;
  Item: IAXOFPReceiptItem;
begin
  ShowTestResult(FP.OpenReceipt, 'OpenReceipt', False);
  Item := FP.CreateReceiptItem;
  Item.Clear;
  Item.Name := 'Mąka wrocławska';
  Item.Description := 'Najlepsza mąka na świecie!!!';
  Item.TaxRate := 'A';
  Item.Price := 2.13;
  Item.Quantity := 1.23;
  Item.QuantityUnit := 'kg';
  Item.Value := 2.62;
  ShowTestResult(FP.PrintReceiptItem(Item), 'PrintReceiptItem', False);
  Item.Clear;
  Item.Name := 'Mąka poznańska';
  Item.Description := 'Opis towaru może mieścić się nawet w trzech liniach';
  Item.TaxRate := 'A';
  Item.Price := 2.11;
  Item.Quantity := 1.27;
  Item.QuantityUnit := 'kg';
  Item.Value := 2.68;
  ShowTestResult(FP.PrintReceiptItem(Item), 'PrintReceiptItem', False);
  Summary := FP.CreateReceiptSummary;
  Summary.Amounts.Add(7, 'Razem', 5.30, 'Wartość paragonu');
  Summary.Amounts.Add(0, 'Wpłata', 10.00, 'Wpłata gotówkowa');
  Summary.ClosingText := 'Faktura 123/01/05';
  ShowTestResult(FP.CloseReceiptEx2(Summary), 'CloseReceiptEx', False);
end;

procedure TAXOFiscalPrinterLibTest.Receipt17;
var
  Summary: IAXOFPReceiptSummary;
begin
  ShowTestResult(FP.OpenReceipt, 'OpenReceipt', False);
  ShowTestResult(FP.ReceiptItem('Mąka wrocławska', 'A', 2.13, 1.23, 'kg', 2.62), 'ReceiptItem', False);
  ShowTestResult(FP.ReceiptItem('Mąka poznańska', 'A', 2.11, 1.27, 'kg', 2.68), 'ReceiptItem', False);
  FP.CashierTxtSections[0] := '111  NIP nabywcy: 987-654-32-10';
  Summary := FP.CreateReceiptSummary;
  Summary.Amounts.Add(7, 'Razem', 5.30, 'Wartość paragonu');
  Summary.Amounts.Add(0, 'Wpłata', 10.00, 'Wpłata gotówkowa');
  Summary.DiscountType := 1;
  Summary.DiscountValue := 1.0;
  ShowTestResult(FP.CloseReceiptEx2(Summary), 'CloseReceiptEx', False);
end;

procedure TAXOFiscalPrinterLibTest.Receipt18;
var
  Summary: IAXOFPReceiptSummary;
begin
  ShowTestResult(FP.OpenReceipt, 'OpenReceipt', False);
  ShowTestResult(FP.ReceiptItem('Mąka wrocławska', 'A', 2.13, 10, 'kg', 21.30), 'ReceiptItem', False);
  ShowTestResult(FP.ReceiptItem('Mąka poznańska', 'A', 2.11, 10, 'kg', 21.10), 'ReceiptItem', False);
  ShowTestResult(FP.PrintCustomerIdentifier(0, '987-654-32-10'), 'PrintCustomerIdentifier', False);
  FP.CashierTxtSections[0] := '111';
  Summary := FP.CreateReceiptSummary;
  Summary.Amounts.Add(7, 'Razem', 42.40, '');
  Summary.Amounts.Add(0, 'Wpłata', 100.00, '');
  Summary.ClosingText := 'Faktura 134/03/05';
  ShowTestResult(FP.CloseReceiptEx2(Summary), 'CloseReceiptEx', False);
end;

procedure TAXOFiscalPrinterLibTest.Receipt19;
begin
  ShowTestResult(FP.OpenReceipt, 'OpenReceipt', False);
  PrintReceipt19Items;
  CloseReceipt19;
end;

procedure TAXOFiscalPrinterLibTest.Receipt20;
var
  P, Q: IAXOFPPrnInfo;
  I: Integer;
  Grew: Boolean;
begin
  P := FP.CreatePrnInfo;
  ShowTestResult(FP.ReadPrinterInfo(P, ofpitPrnInfo), 'ReadPrinterInfo', True);
  ShowTestResult(FP.OpenReceipt, 'OpenReceipt', True);
  FP.AutoRefresh := False;
  try
    PrintReceipt19Items;
  finally
    FP.AutoRefresh := True;
  end;
  CloseReceipt19;
  Q := FP.CreatePrnInfo;
  ShowTestResult(FP.ReadPrinterInfo(Q, ofpitPrnInfo), 'ReadPrinterInfo', False);
  Grew := False;
  I := 0;
  // a rate the second read lacks did not grow
  while not Grew and (I < P.SaleAmounts.Count) do
  begin
    Grew := (I < Q.SaleAmounts.Count) and (Q.SaleAmounts[I].Value > P.SaleAmounts[I].Value);
    Inc(I);
  end;
  ShowTestResult(Grew, 'Receipt', False);
end;

procedure TAXOFiscalPrinterLibTest.ReceiptWithNonFiscalPart;
var
  Summary: IAXOFPReceiptSummary;
  I: Integer;
begin
  ShowTestResult(FP.OpenReceipt, 'OpenReceipt', False);
  PrintReceipt15Items(False);
  Summary := FP.CreateReceiptSummary;
  Summary.Amounts.Add(7, 'Razem', 5.30, '');
  Summary.Amounts.Add(0, 'Wpłata', 10.00, '');
  Summary.ClosingMode := 3;
  Summary.ClosingText := '#976934';
  ShowTestResult(FP.CloseReceiptEx2(Summary), 'CloseReceiptEx2', False);
  for I := Low(NonFiscalLines) to High(NonFiscalLines) do
    FP.Send(FP.Packet(NonFiscalLineCommand(NonFiscalLines[I].Flags,
      AnsiToMazovia(NonFiscalLines[I].Text)), True, True));
  ShowTestResult(FP.FinalizeReceipt(0), 'FinalizeReceipt', False);
end;

procedure TAXOFiscalPrinterLibTest.Receipt255;
var
  I: Integer;
begin
  ShowTestResult(FP.OpenReceipt, 'OpenReceipt', False);
  for I := 1 to 255 do
    ShowTestResult(FP.ReceiptItem('Towar ' + IntToStr(I), 'A', 1.00, 1, 'szt', 1.00), 'ReceiptItem', False);
  ShowTestResult(FP.CloseReceipt(255.00, 255.00, 0, 0), 'CloseReceipt', False);
end;

procedure TAXOFiscalPrinterLibTest.EReceipt;
var
  Status: IAXOFPEReceiptStatus;
begin
  ShowTestResult(FP.OpenReceipt, 'OpenReceipt', False);
  ShowTestResult(FP.WriteEReceiptTransactionID(0, '882404500000247'), 'WriteEReceiptTransactionID', False);
  Receipt2Items;
  Status := FP.CreateEReceiptStatus;
  if FP.ReadEReceiptStatus(Status) then
    Memo.Lines.Add('ReadEReceiptStatus: OK'#13#10'  EReceiptStatus:'#13#10 + Status.AsText)
  else
    ShowTestResult(False, 'ReadEReceiptStatus', False);
end;

procedure TAXOFiscalPrinterLibTest.ReadEReceiptStatus;
var
  Status: IAXOFPEReceiptStatus;
begin
  Status := FP.CreateEReceiptStatus;
  if FP.ReadEReceiptStatus(Status) then
    ShowTestResult(True, 'ReadEReceiptStatus:'#13#10#13#10 + Status.AsText, False)
  else
    ShowTestResult(False, 'ReadEReceiptStatus', False);
end;

procedure TAXOFiscalPrinterLibTest.Advance;
var
  Summary: IAXOFPReceiptSummary;
  Advance: IAXOFPAdvance;
  Receipt: IAXOFPReceipt;
begin
  ShowTestResult(FP.OpenReceipt, 'OpenReceipt', False);
  ShowTestResult(FP.ReceiptItem('Telewizor Rubin', 'A', 1760.50, 1, 'szt', 1760.50), 'ReceiptItem', False);
  Advance := FP.CreateAdvance;
  Advance.TaxRate := 'A';
  Advance.Value := 999.50;
  Advance.Name := 'Telewizor Rubin';
  ShowTestResult(FP.Advance(Advance, 1), 'Advance', False);
  Summary := FP.CreateReceiptSummary;
  Summary.Amounts.Add(7, 'Razem', 761.00, 'Wartość paragonu');
  Summary.ClosingMode := 3;
  ShowTestResult(FP.CloseReceiptEx2(Summary), 'CloseReceiptEx2', False);
  ShowTestResult(FP.FinalizeReceipt(0), 'FinalizeReceipt', False);
  Receipt := FP.CreateReceipt;
  if FP.ReadLastReceiptSummary(Receipt) then
    ShowTestResult(True, 'ReadLastReceiptSummary'#13#10 + Receipt.AsText, False)
  else
    ShowTestResult(False, 'ReadLastReceiptSummary', False);
end;

procedure TAXOFiscalPrinterLibTest.AbortedReceipt;
begin
  ShowTestResult(FP.OpenReceipt, 'OpenReceipt', False);
  ShowTestResult(FP.ReceiptItem('Sok malinowy', 'A', 3.19, 1, 'l', 3.19), 'ReceiptItem', False);
  ShowTestResult(FP.AbortReceipt, 'AbortReceipt', False);
end;

procedure TAXOFiscalPrinterLibTest.AdditionalLines;
begin
  FP.FooterTxtSections[0] := FooterText;
  Receipt1;
  Receipt2;
end;

procedure TAXOFiscalPrinterLibTest.ReadLastReceipt1;
var
  Receipt: IAXOFPReceipt;
begin
  Receipt := FP.CreateReceipt;
  if FP.ReadLastReceipt(Receipt) then
    ShowTestResult(True, 'ReadLastReceipt'#13#10 + Receipt.AsText, False)
  else
    ShowTestResult(False, 'ReadLastReceipt', False);
end;

procedure TAXOFiscalPrinterLibTest.ReadLastReceipt2;
var
  Receipt: IAXOFPReceipt;
  List: IAXOFPReceiptRecords;
begin
  Receipt := FP.CreateReceipt;
  if not FP.ReadLastReceiptSummary(Receipt) then
  begin
    ShowTestResult(False, 'ReadLastReceiptSummary', False);
    Exit;
  end;
  ShowTestResult(True, 'ReadLastReceiptSummary'#13#10 + Receipt.AsText, False);
  if Receipt.ItemCount > 0 then
  begin
    List := FP.CreateReceiptRecords;
    if not FP.ReadLastReceiptItems(List) then
    begin
      ShowTestResult(False, 'ReadLastReceiptItems', False);
      Exit;
    end;
    ShowTestResult(True, 'ReadLastReceiptItems'#13#10 + List.AsText, False);
  end;
  if Receipt.DepositCount > 0 then
  begin
    List := FP.CreateReceiptRecords;
    if not FP.ReadLastReceiptDeposits(List) then
    begin
      ShowTestResult(False, 'ReadLastReceiptDeposits', False);
      Exit;
    end;
    ShowTestResult(True, 'ReadLastReceiptDeposits'#13#10 + List.AsText, False);
  end;
  if Receipt.PaymentFormCount > 0 then
  begin
    List := FP.CreateReceiptRecords;
    if not FP.ReadLastReceiptPaymentForms(List) then
    begin
      ShowTestResult(False, 'ReadLastReceiptPaymentForms', False);
      Exit;
    end;
    ShowTestResult(True, 'ReadLastReceiptPaymentForms'#13#10 + List.AsText, False);
  end;
end;

procedure TAXOFiscalPrinterLibTest.Invoice1;
var
  Open: IAXOFPInvoiceOpenParameters;
  Item: IAXOFPInvoiceItem;
  Close: IAXOFPInvoiceCloseParameters;
  I, Timeout: Integer;
  Ok: Boolean;
begin
  Open := FP.CreateInvoiceOpenParameters;
  Open.Switch1 := 4;
  Open.Options := 4188710;
  Open.Switch2 := 1;
  Open.Number := 'FV 1234/12/2009';
  Open.PaymentForm := 'GOTÓWKA';
  Open.BuyerNIP := '123-456-78-90';
  Open.BuyerName := 'PROBNY-POL S.J.';
  Open.BuyerLines.Add('Adam Probny, Jan Wzorcowy');
  Open.BuyerLines.Add('Zapyrze Górne 2');
  Open.BuyerLines.Add('12-345 Chrząszczyrzebrzyszczykowice');
  Open.IssuerName := 'VORMENA SA';
  Open.Date := Date;
  Open.Switch3 := 0;
  Open.PaymentText := 'ZAPŁACONO GOTÓWKĄ';
  Open.ClosingNumber := ' #12345678';
  Ok := FP.InvoiceOpen(Open);
  ShowTestResult(Ok, 'InvoiceOpen', False);
  if Ok then
  begin
    Close := FP.CreateInvoiceCloseParameters;
    Close.Total := 0;
    Item := FP.CreateInvoiceItem;
    for I := 1 to 5 do
    begin
      Item.Name := 'Towar nr ' + IntToStr(I);
      Item.Description := 'Opis towaru nr ' + IntToStr(I);
      Item.Quantity := I;
      Item.QuantityUnit := 'szt';
      Item.TaxRate := 'A';
      Item.Price := I / 10;
      Item.Value := RoundAmount(Item.Quantity * Item.Price);
      Ok := FP.InvoicePrintItem(Item);
      ShowTestResult(Ok, 'InvoicePrintItem', False);
      if not Ok then
        Break;
      Close.Total := Close.Total + Item.Value;
    end;
  end;
  if not Ok then
  begin
    ShowTestResult(FP.InvoiceCancel, 'InvoiceCancel', False);
    Exit;
  end;
  Close.Cashier := 'Kasjer 1';
  Close.Paid := 50.50;
  Close.FooterLines.Add('Do czasu zapłaty faktury');
  Close.FooterLines.Add('  towar jest własnością');
  Close.FooterLines.Add('         VORMENA');
  Timeout := FP.Timeout;
  FP.Timeout := 60000;
  try
    ShowTestResult(FP.InvoiceClose(Close), 'InvoiceClose', False);
  finally
    FP.Timeout := Timeout;
  end;
end;

procedure TAXOFiscalPrinterLibTest.Invoice2;
const
  Discounts: array[1..3] of Integer = (1, 0, 0);
  DiscountValues: array[1..3] of Double = (3.45, 10.0, 0);
  DiscountNames: array[1..3] of string = ('kwotowy', 'procentowy', '');
  Payments: array[0..5] of Integer = (0, 1, 2, 3, 14, 15);
  PaymentNames: array[0..5] of string = ('', 'VISA', '123-456', 'Gwiazdkowy', ': Refundacja', '');
  PaymentTexts: array[0..5] of string = ('Wpłata gotówkowa', 'Zapłata kartą płatniczą',
    'Zapłata czekiem', 'Zapłata bonem', 'Zapłata w innej formie', 'Zapłata skredytowana');
var
  Open: IAXOFPInvoiceOpenParameters;
  Item: IAXOFPInvoiceItem;
  Summary: IAXOFPInvoiceSummary;
  Total, Net, Rest, Part: Currency;
  I: Integer;
  Ok: Boolean;
begin
  Open := FP.CreateInvoiceOpenParameters;
  Open.Number := 'F 13/9001/12';
  Open.Switch1 := 255;
  Open.Options := Open.Options or $10000000;
  Open.Options := Open.Options or $800000;
  Open.Options := Open.Options or $200000;
  Open.Date := Date;
  Open.Switch2 := 0;
  Open.Switch3 := 0;
  Open.Options2 := Open.Options2 or 4 or 8;
  Open.Options := Open.Options or $4000000 or $400000 or $8000000;
  Open.IssuerName := 'Anna Probna';
  Open.Options := Open.Options or $2000 or $4000;
  Open.BuyerLines.Add('PRZYKŁADOWA FIRMA');
  Open.BuyerLines.Add('JAN WZORCOWY');
  Open.BuyerLines.Add('CHŁOPICKIEGO 101/12');
  Open.BuyerLines.Add('72-026 SZCZECINEK');
  Open.BuyerLines.Add('Nr rej.: ZS 1234A');
  Open.Switch4 := 1;
  Open.ReceivingPerson := 'Jan Wzorcowy';
  Open.BuyerNIP := '876-543-21-09';
  Open.Switch5 := 0;
  Open.Options := Open.Options or $10000 or $800;
  Ok := FP.InvoiceOpen(Open);
  ShowTestResult(Ok, 'InvoiceOpen', False);
  Total := 0;
  if Ok then
  begin
    Item := FP.CreateInvoiceItem;
    for I := 1 to 3 do
    begin
      Item.Name := 'Towar nr ' + IntToStr(I);
      Item.Description := 'Opis towaru nr ' + IntToStr(I);
      Item.Quantity := I;
      Item.QuantityUnit := 'szt';
      Item.TaxRate := 'A';
      Item.Price := I * 123.45;
      Item.Value := RoundAmount(Item.Quantity * Item.Price);
      Item.DiscountType := Discounts[I];
      Item.DiscountValue := DiscountValues[I];
      Item.DiscountNameType := 16;
      Item.DiscountName := DiscountNames[I];
      if Discounts[I] = 1 then
        Net := Item.Value - DiscountValues[I]
      else
        Net := Item.Value - RoundAmount(Item.Value * DiscountValues[I] / 100);
      Ok := FP.InvoicePrintItem(Item);
      ShowTestResult(Ok, 'InvoicePrintItem', False);
      if not Ok then
        Break;
      Total := Total + Net;
    end;
  end;
  if not Ok then
  begin
    ShowTestResult(FP.InvoiceCancel, 'InvoiceCancel', False);
    Exit;
  end;
  { 120.00 + 444.42 + 1111.05 = 1675.47; each payment takes half of what remains }
  Summary := FP.CreateInvoiceSummary;
  Summary.Amounts.Add(7, '', Total, 'Wartość faktury');
  Rest := Total;
  for I := 0 to 5 do
  begin
    if I < 5 then
      Part := RoundAmount(Rest / 2)
    else
      Part := Rest;
    Summary.Amounts.Add(Payments[I], PaymentNames[I], Part, PaymentTexts[I]);
    Rest := Rest - Part;
  end;
  Summary.ClosingText := '#F 13/9001/12';
  Summary.ClosingMode := 3;
  FP.CashierTxtSections[0] := 'Kasjer 1';
  FP.FooterTxtSections[0] := 'Dodatkowe linie drukowane po logo fiskalnym,'#13 +
    'które nie mogą się zmieniać przed wydrukiem '#13'raportu dobowego (byłyby wtedy zignorowane).';
  ShowTestResult(FP.InvoiceCloseEx(Summary), 'InvoiceCloseEx', False);
  ShowTestResult(FP.FooterTextItem(132, '12 3456 7890 1011'), 'FooterTextItem', False);
  ShowTestResult(FP.FooterTextItem(132, '   1213 1415 1617'), 'FooterTextItem', False);
  ShowTestResult(FP.FooterTextItem(32, 'Jakiś tam bank'), 'FooterTextItem', False);
  ShowTestResult(FP.InvoiceFinalize(0), 'InvoiceFinalize', False);
end;

procedure TAXOFiscalPrinterLibTest.ReadInvoicesCount;
var
  Count: Integer;
begin
  if FP.ReadInvoicesCount(Count) then
    ShowTestResult(True, 'ReadInvoicesCount:'#13#10'   InvoicesCount: ' + IntToStr(Count) + #13#10, False)
  else
    ShowTestResult(False, 'ReadInvoicesCount', False);
end;

procedure TAXOFiscalPrinterLibTest.ReadInvoicesTotals;
begin
  ShowTestResult(FP.SelectTotalsToRead(ofptrInvoiceTotals), 'SelectTotalsToRead(ofptrInvoiceTotals)', False);
  ReadPrinterInfo(ofpitReceiptInfo);
end;

procedure TAXOFiscalPrinterLibTest.ReadInvoiceItemInfo;
var
  Amount: Currency;
begin
  if FP.ReadInvoiceItemInfo(0, 0, Amount) then
    ShowTestResult(True, 'ReadInvoiceItemInfo:'#13#10'   Amount: ' + FormatFloat('0.00', Amount) + #13#10, False)
  else
    ShowTestResult(False, 'ReadInvoiceItemInfo', False);
end;

procedure TAXOFiscalPrinterLibTest.CanPrintInvoices;
begin
  if FP.CanPrintInvoices then
    Memo.Lines.Add('CanPrintInvoices: Yes')
  else
    Memo.Lines.Add('CanPrintInvoices: No');
end;

procedure TAXOFiscalPrinterLibTest.GetInvoicesFunctionality;
const
  Names: array[0..2] of string = ('ofpifNone', 'ofpifSimple', 'ofpifExtended');
var
  Functionality: Integer;
  S: string;
begin
  if not FP.GetInvoicesFunctionality(Functionality) then
  begin
    ShowTestResult(False, 'GetInvoicesFunctionality', False);
    Exit;
  end;
  if (Functionality >= 0) and (Functionality <= 2) then
    S := Names[Functionality]
  else
    S := IntToStr(Functionality);
  ShowTestResult(True, 'GetInvoicesFunctionality:'#13#10'   Functionality: ' + S + #13#10, False);
end;

procedure TAXOFiscalPrinterLibTest.CashOperations;
var
  Info: IAXOFPPrnInfo;
  Paid: IAXOFPCashPaid;
  I: Integer;
begin
  { Pays out the cash the printer holds, in złoty and then in euro; the printer takes no
    payment of nothing }
  Info := FP.CreatePrnInfo;
  if FP.ReadPrinterInfo(Info, ofpitPrnInfo) then
    for I := 0 to Info.SaleAmounts.Count - 1 do
      if Info.SaleAmounts[I].AmountType = 0 then
      begin
        if Info.SaleAmounts[I].Value > 0 then
          ShowTestResult(FP.CashPaid(ofpctPaidOut, Info.SaleAmounts[I].Value), 'CashPaid(ofpctPaidOut)', False)
        else
          Memo.Lines.Add('CashPaid(ofpctPaidOut) skipped: the till is empty');
        Break;
      end;
  if FP.ReadPrinterInfo(Info, ofpitPrnInfoEUR) then
    for I := 0 to Info.SaleAmounts.Count - 1 do
      if Info.SaleAmounts[I].AmountType = 0 then
      begin
        if Info.SaleAmounts[I].Value > 0 then
          ShowTestResult(FP.CashPaid(ofpctEURPaidOut, Info.SaleAmounts[I].Value), 'CashPaid(ofpctEURPaidOut)', False)
        else
          Memo.Lines.Add('CashPaid(ofpctEURPaidOut) skipped: the euro till is empty');
        Break;
      end;
  ShowTestResult(FP.CashBalanceReport, 'CashBalanceReport', False);
  ShowTestResult(FP.CashPaid(ofpctPaidIn, 9.87), 'CashPaid(ofpctPaidIn)', False);
  ShowTestResult(FP.CashPaid(ofpctEURPaidIn, 3.12), 'CashPaid(ofpctEURPaidIn)', False);
  ShowTestResult(FP.CashBalanceReport, 'CashBalanceReport', False);
  if FP.PrinterDriver <> 'TRIVEL ONLINE PL 2.0' then
    Exit;
  Paid := CreateComObject(CLASS_AXOFPCashPaid) as IAXOFPCashPaid;
  Paid.SignaturePlace := True;
  Paid.Cashier := 'Jan Demo';
  Paid.DocumentNumber := '1500/100/900';
  Paid.Person := 'Jerzy Demowski';
  Paid.CashDesk := 'Kasa nr 1';
  Paid.Amount := 9.87;
  ShowTestResult(FP.CashPaidEx(ofpctPaidOut, Paid), 'CashPaidEx(ofpctPaidOut)', False);
  Paid.Amount := 3.12;
  ShowTestResult(FP.CashPaidEx(ofpctEURPaidOut, Paid), 'CashPaidEx(ofpctEURPaidOut)', False);
  ShowTestResult(FP.CashBalanceReport, 'CashBalanceReport', False);
end;

procedure TAXOFiscalPrinterLibTest.CashierOperations;
begin
  ShowTestResult(FP.CashierLogIn('Jan Demowski', '1'), 'CashierLogIn', False);
  ShowTestResult(FP.CashBalanceReport, 'CashBalanceReport', False);
  Receipt2;
  ShowTestResult(FP.ChangeLoginInfo('Józef Demo', '1'), 'ChangeLoginInfo', False);
  ShowTestResult(FP.CashBalanceReport, 'CashBalanceReport', False);
  Receipt2;
  ShowTestResult(FP.RestoreLoginInfo, 'RestoreLoginInfo', False);
  ShowTestResult(FP.CashBalanceReport, 'CashBalanceReport', False);
  Receipt2;
  ShowTestResult(FP.CashierLogOut, 'CashierLogOut', False);
  ShowTestResult(FP.CashBalanceReport, 'CashBalanceReport', False);
  Receipt2;
end;

procedure TAXOFiscalPrinterLibTest.CheckSalePossibility;
var
  CanBeSold: WordBool;
  Rate: string;
begin
  for Rate in ['B', 'F'] do
    if FP.CheckSalePossibility('Mąka wrocławska', Rate, CanBeSold) then
    begin
      if CanBeSold then
        ShowTestResult(True, 'CheckSalePossibility:'#13#10'  Mąka wrocławska (' + Rate +
          ') can be sold'#13#10, False)
      else
        ShowTestResult(True, 'CheckSalePossibility:'#13#10'  Mąka wrocławska (' + Rate +
          ') can not be sold'#13#10, False);
    end
    else
      ShowTestResult(False, 'CheckSalePossibility', False);
end;

procedure TAXOFiscalPrinterLibTest.CheckDatabase;
begin
  ShowTestResult(FP.DatabaseCheckBegin(0), 'DatabaseCheckBegin', False);
  ShowTestResult(FP.DatabaseCheckItem('Mąka wrocławska', 'A'), 'DatabaseCheckItem', False);
  ShowTestResult(FP.DatabaseCheckItem('Mąka wrocławska', 'B'), 'DatabaseCheckItem', False);
  ShowTestResult(FP.DatabaseCheckItem('Mąka wrocławska', 'F'), 'DatabaseCheckItem', False);
  ShowTestResult(FP.DatabaseCheckFinish, 'DatabaseCheckFinish', False);
end;

procedure TAXOFiscalPrinterLibTest.NonFiscalPrintouts;
var
  Args: IAXOFPVariantList;
  Number, Header, Item: Integer;

  procedure PrintLine(const ALine: string);
  begin
    Args.Clear;
    Args.Add(ALine);
    ShowTestResult(FP.NonFiscalPrintoutItem(22, 14, Args), 'NonFiscalPrintoutItem', False);
  end;

begin
  Args := FP.CreateVariantList;
  ShowTestResult(FP.OpenNonFiscalPrintout(22, 2), 'OpenNonFiscalPrintout', False);
  PrintLine('Litwo, Ojczyzno moja, Ty jesteś');
  PrintLine('jak zdrowie, ile Cię trzeba ce-');
  PrintLine('nić, ten tylko sie dowie, kto  ');
  PrintLine('Cię stracił...                 ');
  Args.Clear;
  ShowTestResult(FP.CloseNonFiscalPrintout(22, '', Args), 'CloseNonFiscalPrintout', False);
  { Every predefined printout, once per header where it has several, its items with test
    patterns as wide as their fields }
  for Number in PrintoutNumbers do
    for Header := 0 to LastHeader(Number) do
    begin
      ShowTestResult(FP.OpenNonFiscalPrintout(Number, Header), 'OpenNonFiscalPrintout', False);
      if Header = 0 then
        for Item := 0 to ItemCount(Number) - 1 do
        begin
          ItemArguments(Number, Item, Args);
          ShowTestResult(FP.NonFiscalPrintoutItem(Number, Item, Args), 'NonFiscalPrintoutItem', False);
        end;
      Args.Clear;
      ShowTestResult(FP.CloseNonFiscalPrintout(Number, '', Args), 'CloseNonFiscalPrintout', False);
    end;
end;

procedure TAXOFiscalPrinterLibTest.NonFiscalPrintout200_1;
var
  Lines: IAXOFPVariantList;
  Footer: IAXOFPVariantList;

  procedure Add(AFlags: Integer; const AText: string);
  begin
    Lines.Add(AFlags);
    Lines.Add(AText);
  end;

begin
  Lines := FP.CreateVariantList;
  Footer := FP.CreateVariantList;
  Add(5, 'Promocja Weekendowa!');
  Add(16, '');
  Add(4, 'Za zakupy o wartości powyżej 200 zł');
  Add(4, 'otrzymujesz kupon uprawniający do 12%');
  Add(4, 'zniżki na zakupy od 4 do 6 października!');
  Add(256, '');
  Add(4, 'Zachowaj kupon!');
  Add(4, 'Okaż podczas zakupów');
  Add(4, 'od 4 do 6 października 2021');
  Add(256, '');
  Add(16, '');
  Add(2048, '1174926#85');
  ShowTestResult(FP.NonFiscalPrintout200(Lines, True, True, '', '', '', Footer),
    'NonFiscalPrintout200_1', False);
end;

procedure TAXOFiscalPrinterLibTest.NonFiscalPrintout200_2;
var
  Lines, Footer: IAXOFPVariantList;
  I: Integer;

  procedure Add(AFlags: Integer; const AText: string);
  begin
    Lines.Add(AFlags);
    Lines.Add(AText);
  end;

begin
  Lines := FP.CreateVariantList;
  Add(5, 'PRZYKŁAD WYDRUKU');
  Add(0, '1. Wysuw papieru:');
  for I := 1 to 5 do
    Add(256, '');
  Add(0, '2. Drukowanie linii podkreśleń:');
  for I := 1 to 3 do
    Add(16, '');
  Add(0, '3. Drukowanie zprogramowanych grafik:');
  for I := 0 to 4 do
    Add(1024, IntToStr(I));
  Add(0, '4. Przełączanie zestawu czcionek w locie');
  { Every font combination: plain, inverse, centred and centred inverse }
  for I in [1, 64, 32, 128, 129, 192, 160, 2, 3, 66, 34, 130, 131, 194, 162] do
    Add(I, FontSampleText(I));
  Add(33, 'Big+High');
  Add(161, 'Big+High+Font2');
  for I in [4, 5, 68, 36, 132, 133, 196, 164, 37, 165, 7, 70, 38, 134, 135, 198, 166, 39, 167] do
    Add(I, FontSampleText(I));
  Add(2048, '123456789012345678');
  Add(4096, SampleParagraph);
  Add(16, '');
  Footer := FP.CreateVariantList;
  Footer.Add('Test drukowania wydruku niefiskalnego');
  Footer.Add('o dowolnej treści za pomocą dedykowanej');
  Footer.Add('funkcji "NonFiscalPrintout200"');
  ShowTestResult(FP.NonFiscalPrintout200(Lines, True, True, 'Jan Demowski', 'Kasa 1',
    '123456789#32', Footer), 'NonFiscalPrintout200', False);
end;

procedure TAXOFiscalPrinterLibTest.NonFiscalPrintout200_3(AUseLeftMargin, ASeparatedLines: Boolean);
var
  Info: IAXOFPPrnInfo;
  Lines, Footer: IAXOFPVariantList;
  Width: Integer;
  Table: TStringList;
  I: Integer;

  procedure Add(AFlags: Integer; const AText: string);
  begin
    if ASeparatedLines then
      ShowTestResult(PrintLineOnItsOwn(AFlags, AText), 'NonFiscalPrintoutItemEx', False)
    else
    begin
      Lines.Add(AFlags);
      Lines.Add(AText);
    end;
  end;

begin
  Info := FP.CreatePrnInfo;
  if FP.ReadPrinterInfo(Info, ofpitPrintoutInfo) then
    Width := Info.PrintoutInfo.LineCharCount
  else
    Width := FP.LineCharCount;
  { Characters 32 to 126 and the Polish and other letters of Windows-1250, a new line
    whenever a line is 4 characters shorter than the width }
  Table := CharacterTable(Width - 4);
  Lines := FP.CreateVariantList;
  Footer := FP.CreateVariantList;
  if ASeparatedLines then
    ShowTestResult(FP.OpenNonFiscalPrintout(200, 0), 'OpenNonFiscalPrintout', False);
  if AUseLeftMargin then
    Add(65792, '')
  else
    Add(256, '');
  Add(5, 'PRZYKŁAD WYDRUKU');
  if Width = 64 then
  begin
    Add(0, 'Drukarka VORMENA TRIVEL ONLINE drukuje na papierze 80 mm');
    for I := 0 to Table.Count - 1 do
      Add(0, Table[I]);
    for I := 0 to Table.Count - 1 do
      Add(128, Table[I]);
  end
  else
  begin
    Add(0, 'Wydruk na papierze 57 mm');
    for I := 0 to Table.Count - 1 do
      Add(0, Table[I]);
    for I := 0 to Table.Count - 1 do
      Add(0, Table[I]);
  end;
  Add(0, '3. Atrybuty czcionek:');
  for I in [1, 2, 4, 32, 64, 128] do
    Add(I, FontSampleText(I));
  Add(0, '4. Zaprogramowane grafiki:');
  for I := 0 to 4 do
    Add(1024, IntToStr(I));
  Add(0, '5. Przełączanie zestawu czcionek w locie');
  Add(0, '6. Kod kreskowy:');
  Add(2048, '123456789012345678');
  Add(2048, 'DLUGI KOD KRESKOWY');
  if not AUseLeftMargin then
  begin
    Add(0, '7. Kod QR:');
    Add(4096, SampleParagraph);
  end;
  Table.Free;
  Footer.Add('Test drukowania wydruku niefiskalnego');
  Footer.Add('o dowolnej treści za pomocą dedykowanej');
  Footer.Add('funkcji "NonFiscalPrintout200"');
  if ASeparatedLines then
    ShowTestResult(FP.CloseNonFiscalPrintout(200, '', Footer), 'CloseNonFiscalPrintout', False)
  else
    ShowTestResult(FP.NonFiscalPrintout200(Lines, True, True, 'Jan Demowski', 'Kasa 1',
      '123456789#32', Footer), 'NonFiscalPrintout200', False);
end;

procedure TAXOFiscalPrinterLibTest.NonFiscalPrintout200_AsBlock;
begin
  NonFiscalPrintout200_3(False, False);
end;

procedure TAXOFiscalPrinterLibTest.NonFiscalPrintout200_AsSeparatedLines;
begin
  NonFiscalPrintout200_3(False, True);
end;

procedure TAXOFiscalPrinterLibTest.NonFiscalPrintout;
const
  Graphics: array[0..11] of string = ('00 vormena.bmp', '01 buty1.bmp', '02 buty2.bmp',
    '03 buty3.bmp', '04 zdjęcie1.bmp', '05 zdjęcie2.bmp', '06 zdjęcie3.bmp', '07 singer1.bmp',
    '08 singer2.bmp', '09 singer3.bmp', '10 singer4.bmp', '11 prezent.bmp');
var
  Options: IAXOFPOptions;
  Open: IAXOFPNonFiscalPrintoutOpenParameters;
  Close: IAXOFPNonFiscalPrintoutCloseParameters;
  Lines: IAXOFPVariantList;
  Device, Version, FileCRC, StoredCRC, FileName: WideString;
  I: Integer;

  procedure Add(AFlags: Integer; const AText: string);
  begin
    Lines.Add(AFlags);
    Lines.Add(BoxDrawing(AText));
  end;

begin
  if (FP.PrinterDriver <> 'TRIVEL ONLINE PL 1.0') and (FP.PrinterDriver <> 'TRIVEL ONLINE PL 2.0') then
  begin
    Memo.Lines.Add('NonFiscalPrintout skipped: it needs the printer driver TRIVEL ONLINE PL 1.0 or TRIVEL ONLINE PL 2.0');
    Exit;
  end;
  Options := FP.CreateOptions;
  Options.Add(64, 1);
  Options.Add(65, 0);
  Options.Add(39, 3);
  Options.Add(65, 0);
  if not FP.WriteOptions(Options) then
    Exit;
  { The printout's graphics, written again only where the printer holds another one }
  for I := 0 to 11 do
  begin
    FileName := ExtractFilePath(ParamStr(0)) + 'Grafiki\' + Graphics[I];
    if FP.ReadVersion(Device, Version) and FP.CalculateBitmapCRC(Device, FileName, FileCRC) and
      FP.ReadBitmapCRC(btPrintout, I, StoredCRC) and not SameText(FileCRC, StoredCRC) then
    begin
      if StoredCRC <> '0000' then
        FP.DeleteBitmap(btPrintout, I);
      FP.WriteBitmap(btPrintout, I, 0, FileName);
    end;
  end;
  Open := FP.CreateNonFiscalPrintoutOpenParameters;
  Open.Switch1 := True;
  Open.Switch2 := True;
  Open.Switch3 := False;
  Open.Switch4 := True;
  Lines := FP.CreateVariantList;
  Add(262148, 'PREZENTACJA MOŻLIWOŚCI DRUKARKI');
  Add(4, 'daje drukarka fiskalna VORMENA KEMRA.');
  AddFontTable(Lines, 0, 64);
  AddFontTable(Lines, 128, 64);
  AddFontTable(Lines, 1, 32);
  AddFontTable(Lines, 129, 32);
  AddFontTable(Lines, 262144, 32);
  AddFontTable(Lines, 262272, 32);
  AddFontTable(Lines, 524288, 82);
  Add(311296, ' M 1234');
  Add(311298, ' M 1234');
  AddStaffTable(Lines, 0, 64);
  AddStaffTable(Lines, 524288, 82);
  for I := 0 to 10 do
    Add(1024, IntToStr(I));
  Add(2048, '123456789012345678');
  Add(2048, 'DLUGI KOD KRESKOWY');
  Add(4096, SampleParagraph);
  Close := FP.CreateNonFiscalPrintoutCloseParameters;
  Close.FooterLines.Add('Test drukowania wydruku niefiskalnego');
  Close.FooterLines.Add('o dowolnej treści za pomocą dedykowanej');
  Close.FooterLines.Add('funkcji "NonFiscalPrintout"');
  Close.CheckoutName := 'Kasa 1';
  Close.CashierName := 'Jan Demowski';
  Close.SystemNumber := '123456789#32';
  ShowTestResult(FP.NonFiscalPrintout(Open, Lines, Close), 'NonFiscalPrintout', False);
end;

procedure TAXOFiscalPrinterLibTest.OpenNonFiscalPrintoutEx;
var
  Args: IAXOFPVariantList;
  Length: Integer;
  UseLeftMargin: Boolean;
begin
  Args := FP.CreateVariantList;
  for UseLeftMargin := False to True do
  begin
    ShowTestResult(FP.OpenNonFiscalPrintoutEx(200, 1, UseLeftMargin), 'OpenNonFiscalPrintout', False);
    ShowTestResult(FP.ReadPrintedPaperLength(Length), 'ReadPrintedPaperLength', False);
    Args.Clear;
    Args.Add('Ilość zadrukowanego papieru [mm]: ' + IntToStr(Length));
    ShowTestResult(FP.NonFiscalPrintoutItemEx(200, 0, Args, 0), 'NonFiscalPrintoutItemEx', False);
    Args.Clear;
    ShowTestResult(FP.CloseNonFiscalPrintout(200, '', Args), 'CloseNonFiscalPrintout', False);
  end;
end;

procedure TAXOFiscalPrinterLibTest.CardReceipt;
var
  Transaction: IAXOFPCardTransaction;
  Timeout: Integer;
begin
  Transaction := FP.CreateCardTransaction;
  Transaction.Terminal := '1234-01';
  Transaction.Number := '12';
  Transaction.CardHolder := 'Jan Demo';
  Transaction.CardName := 'VISA';
  Transaction.CardNumber := '1234 7890 13 12';
  Transaction.ExpiryMonth := 9;
  Transaction.ExpiryYear := 2001;
  Transaction.Authorization := '876543';
  Transaction.Amount := 100.00;
  Transaction.Switch := 0;
  Timeout := FP.Timeout;
  FP.Timeout := 60000;
  try
    ShowTestResult(FP.CardReceipt(Transaction, 2, True), 'CardReceipt', False);
  finally
    FP.Timeout := Timeout;
  end;
end;

procedure TAXOFiscalPrinterLibTest.DailyReport;
begin
  ShowTestResult(FP.DailyReport, 'DailyReport', False);
end;

procedure TAXOFiscalPrinterLibTest.DailyReportEx;
begin
  ShowTestResult(FP.DailyReportEx(Date), 'DailyReportEx', False);
end;

procedure TAXOFiscalPrinterLibTest.PeriodicalReport;
var
  Timeout: Integer;
begin
  Timeout := FP.Timeout;
  FP.Timeout := 60000;
  try
    ShowTestResult(FP.PeriodicalReport(Date - 7, Date, 0), 'PeriodicalReport', False);
  finally
    FP.Timeout := Timeout;
  end;
end;

procedure TAXOFiscalPrinterLibTest.PeriodicalReportByNo;
var
  Timeout: Integer;
begin
  Timeout := FP.Timeout;
  FP.Timeout := 60000;
  try
    ShowTestResult(FP.PeriodicalReportByNo(1, 10, 0), 'PeriodicalReportByNo', False);
  finally
    FP.Timeout := Timeout;
  end;
end;

procedure TAXOFiscalPrinterLibTest.PrintPeriodicalReport;
var
  Timeout: Integer;
begin
  Timeout := FP.Timeout;
  FP.Timeout := 60000;
  try
    ShowTestResult(FP.PrintPeriodicalReport(Date - 7, Date, 1), 'PrintPeriodicalReport', False);
  finally
    FP.Timeout := Timeout;
  end;
end;

procedure TAXOFiscalPrinterLibTest.PrintPeriodicalReportByNo;
var
  Timeout: Integer;
begin
  Timeout := FP.Timeout;
  FP.Timeout := 60000;
  try
    ShowTestResult(FP.PrintPeriodicalReportByNo(1, 10, 1), 'PrintPeriodicalReportByNo', False);
  finally
    FP.Timeout := Timeout;
  end;
end;

procedure TAXOFiscalPrinterLibTest.MonthlyReport;
var
  First, Last: TDateTime;
  Year, Month, Day: Word;
  Timeout: Integer;
begin
  DecodeDate(Date, Year, Month, Day);
  Last := EncodeDate(Year, Month, 1) - 1;
  DecodeDate(Last, Year, Month, Day);
  First := EncodeDate(Year, Month, 1);
  Timeout := FP.Timeout;
  FP.Timeout := 60000;
  try
    ShowTestResult(FP.PeriodicalReport(First, Last, 2), Format('PeriodicalReport(%s, %s, ofprtMonthlyFull)',
      [FormatDateTime('yyyy-mm-dd', First), FormatDateTime('yyyy-mm-dd', Last)]), False);
  finally
    FP.Timeout := Timeout;
  end;
end;

procedure TAXOFiscalPrinterLibTest.CashierShiftReport;
begin
  ShowTestResult(FP.CashierShiftReport('1', 'Jan Demowski'), 'CashierShiftReport', False);
end;

procedure TAXOFiscalPrinterLibTest.CashierShiftReportEx;
var
  Report: IAXOFPCashierReport;
begin
  Report := FP.CreateCashierReport;
  Report.Shift := '1';
  Report.Cashier := 'Jan Demowski';
  Report.Number := '2';
  Report.ShiftStart := FormatDateTime('yy"-"mm"-"dd', Date) + ' 08:00';
  Report.ShiftEnd := FormatDateTime('yy"-"mm"-"dd hh:nn', Now);
  Report.Amounts.Add(9, '', 22081.56);
  Report.Amounts.Add(11, '', 146.70);
  Report.Amounts.Add(0, '', 14670.00);
  Report.Amounts.Add(1, 'VISA', 1230.00);
  Report.Amounts.Add(1, 'DINERS CLUB', 1340.00);
  Report.Amounts.Add(1, 'CITY BANK', 1450.00);
  Report.Amounts.Add(1, 'EUROCARD', 1560.00);
  Report.Amounts.Add(2, 'EUROCHEQUE', 123.40);
  Report.Amounts.Add(2, 'TRAVEL CHEQUE', 456.47);
  Report.Amounts.Add(3, 'Voucher xxx', 12.34);
  Report.Amounts.Add(3, 'Voucher yyy', 987.65);
  Report.Deposits.Add(0, 30.00, 100, '1');
  Report.Deposits.Add(0, 35.00, 100, '2');
  Report.Deposits.Add(0, 40.00, 100, '3');
  Report.Amounts.Add(10, '', 13.00);
  Report.Amounts.Add(12, '', 2.50);
  Report.Deposits.Add(1, 3.00, 10, '1');
  Report.Deposits.Add(1, 3.50, 10, '2');
  Report.Deposits.Add(1, 4.00, 10, '3');
  Report.Amounts.Add(13, '', 14908.70);
  Report.Counter1 := 23;
  Report.Counter2 := 2;
  Report.Counter3 := 5;
  ShowTestResult(FP.CashierShiftReportEx(Report), 'CashierShiftReportEx', False);
end;

procedure TAXOFiscalPrinterLibTest.PrintServiceInspectionReport;
begin
  ShowTestResult(FP.PrintServiceInspectionReport, 'PrintServiceInspectionReport', False);
end;

procedure TAXOFiscalPrinterLibTest.PrintFMEventsReport;
begin
  ShowTestResult(FP.PrintFMEventsReport(4, 3, Double(Date - 90), Date), 'PrintFMEventsReport', False);
end;

procedure TAXOFiscalPrinterLibTest.WriteBitmap;
begin
  ShowTestResult(FP.WriteBitmap(btPrintout, 0, 0, 'VORMENA.bmp'), 'WriteBitmap(btPrintout, 0, 0, ''VORMENA.bmp'')', False);
end;

procedure TAXOFiscalPrinterLibTest.ReadBitmap;
begin
  ShowTestResult(FP.ReadBitmap(btPrintout, 0, 'VORMENA - Read.bmp'), 'ReadBitmap(btPrintout, 0, ''VORMENA - Read.bmp'')', False);
end;

procedure TAXOFiscalPrinterLibTest.ReadBitmapCRC;
var
  CRC: WideString;
begin
  ShowTestResult(FP.ReadBitmapCRC(btPrintout, 0, CRC), 'ReadBitmapCRC(btPrintout, 0, CRC = ' + CRC + ')', False);
end;

procedure TAXOFiscalPrinterLibTest.CalculateBitmapCRC;
var
  Device, Version, CRC: WideString;
begin
  FP.ReadVersion(Device, Version);
  ShowTestResult(FP.CalculateBitmapCRC(Device, 'VORMENA.bmp', CRC),
    'CalculateBitmapCRC(''' + Device + ''', ' + '''VORMENA.bmp'', ' + 'CRC = ' + CRC + ')', False);
  ShowTestResult(FP.CalculateBitmapCRC('', 'VORMENA.bmp', CRC),
    'CalculateBitmapCRC('''', ''VORMENA.bmp'' CRC = ' + CRC + ')', False);
end;

procedure TAXOFiscalPrinterLibTest.DeleteBitmap;
begin
  ShowTestResult(FP.DeleteBitmap(btPrintout, 0), 'DeleteBitmap(btPrintout, 0)', False);
end;

procedure TAXOFiscalPrinterLibTest.BitmapOperations;
var
  CRC: WideString;
begin
  FP.CalculateBitmapCRC('SAVEK', 'E:\VODOZER.bmp', CRC);
end;

procedure TAXOFiscalPrinterLibTest.WriteAnimationFile;
begin
  ShowTestResult(FP.WriteAnimationFile('VORMENA.PNG', 'VORMENA.PNG'), 'WriteAnimationFile(''VORMENA.PNG'', ''VORMENA.PNG'')', False);
end;

procedure TAXOFiscalPrinterLibTest.ReadAnimationFileCRC;
var
  CRC: WideString;
begin
  ShowTestResult(FP.ReadAnimationFileCRC('VORMENA.PNG', CRC), 'ReadAnimationFileCRC(''VORMENA.PNG'', CRC)', False);
end;

procedure TAXOFiscalPrinterLibTest.DeleteAnimationFile;
begin
  ShowTestResult(FP.DeleteAnimationFile('VORMENA.PNG'), 'DeleteAnimationFile(''VORMENA.PNG'')', False);
end;

procedure TAXOFiscalPrinterLibTest.SetActiveAnimation;
begin
  ShowTestResult(FP.SetActiveAnimation('VORMENA.PNG'), 'SetActiveAnimation(''VORMENA.PNG'')', False);
end;

procedure TAXOFiscalPrinterLibTest.DeleteAllAnimationFiles;
begin
  ShowTestResult(FP.DeleteAllAnimationFiles, 'DeleteAllAnimationFiles', False);
end;

procedure TAXOFiscalPrinterLibTest.ReadAnimationFilesList;
var
  Files: IAXOFPVariantList;
begin
  Files := FP.CreateVariantList;
  ShowTestResult(FP.ReadAnimationFilesList(Files), 'ReadAnimationFilesList', False);
end;

procedure TAXOFiscalPrinterLibTest.WriteAnimationSchedule;
var
  Schedule: IAXOFPAnimationSchedule;
begin
  Schedule := FP.CreateAnimationSchedule;
  Schedule.Id := 0;
  Schedule.Active := True;
  Schedule.Name := 'VORMENA.PNG';
  Schedule.StartDate := Date;
  Schedule.EndDate := Date + 10;
  Schedule.StartTime := EncodeTime(10, 0, 0, 0);
  Schedule.EndTime := EncodeTime(14, 0, 0, 0);
  Schedule.Days := ofpdwMonday or ofpdwTuesday or ofpdwWednesday or ofpdwThursday or ofpdwFriday;
  Schedule.Repetitions := 10;
  Schedule.IsDefault := True;
  Schedule.ClockAlignment := ofpcaLeft or ofpcaTop;
  Schedule.ClockVisible := True;
  ShowTestResult(FP.WriteAnimationSchedule(Schedule), 'WriteAnimationSchedule', False);
end;

procedure TAXOFiscalPrinterLibTest.ReadAnimationSchedule;
const
  DayNames: array[0..6] of string = ('ofpdwSunday', 'ofpdwMonday', 'ofpdwTuesday',
    'ofpdwWednesday', 'ofpdwThursday', 'ofpdwFriday', 'ofpdwSaturday');
  AlignmentNames: array[0..5] of string = ('ofpcaLeft', 'ofpcaHCenter', 'ofpcaRight', 'ofpcaTop',
    'ofpcaVCenter', 'ofpcaBottom');
var
  Schedule: IAXOFPAnimationSchedule;
  Days, Alignment: string;
  I: Integer;
begin
  Schedule := FP.CreateAnimationSchedule;
  if not FP.ReadAnimationSchedule(0, Schedule) then
  begin
    ShowTestResult(False, 'ReadAnimationSchedule', False);
    Exit;
  end;
  Days := '';
  for I := 0 to 6 do
    if Schedule.Days and (1 shl I) <> 0 then
      Days := Days + DayNames[I] + ' ';
  Alignment := '';
  for I := 0 to 5 do
    if Schedule.ClockAlignment and (1 shl I) <> 0 then
      Alignment := Alignment + AlignmentNames[I] + ' ';
  ShowTestResult(True, 'ReadAnimationSchedule:'#13#10 +
    '   Schedule: '#13#10'      Id = ' + IntToStr(Schedule.Id) + #13#10 +
    '      Active = ' + BoolToStr(Schedule.Active, True) + #13#10 +
    '      Name = ' + Schedule.Name + #13#10 +
    '      StartDate = ' + FormatDateTime('yyyy.mm.dd', Schedule.StartDate) + #13#10 +
    '      EndDate = ' + FormatDateTime('yyyy.mm.dd', Schedule.EndDate) + #13#10 +
    '      StartTime = ' + FormatDateTime('hh.nn.ss', Schedule.StartTime) + #13#10 +
    '      EndTime = ' + FormatDateTime('hh.nn.ss', Schedule.EndTime) + #13#10 +
    '      Days = ' + Days + #13#10 +
    '      Repetitions = ' + IntToStr(Schedule.Repetitions) + #13#10 +
    '      IsDefault = ' + BoolToStr(Schedule.IsDefault, True) + #13#10 +
    '      ClockAlignment = ' + Alignment + #13#10 +
    '      ClockVisible = ' + BoolToStr(Schedule.ClockVisible, True) + #13#10, False);
end;

procedure TAXOFiscalPrinterLibTest.ReadFiscalMemoryRecordsFromRecord0;
begin
  ShowTestResult(FP.SetFirstFiscalMemoryRecordByNo(0), 'SetFirstFiscalMemoryRecordByNo', False);
  ReadFiscalMemoryRecordsInSequence;
end;

procedure TAXOFiscalPrinterLibTest.ReadFiscalMemoryRecordsFromCurrentDate;
begin
  ShowTestResult(FP.SetFirstFiscalMemoryRecordByDate(Date), 'SetFirstFiscalMemoryRecordByDate', False);
  ReadFiscalMemoryRecordsInSequence;
end;

procedure TAXOFiscalPrinterLibTest.ReadFiscalMemoryRecords;
var
  Rec: IAXOFPFiscalMemoryRecord;
  RangeType, RangeStart: Integer;
  Ok: Boolean;
begin
  Rec := FP.CreateFiscalMemoryRecord;
  for RangeType := 2 to 3 do
  begin
    if RangeType = 2 then
      RangeStart := Trunc(Date) - 10
    else
      RangeStart := 0;
    Ok := FP.FMReadFirst(Rec, RangeType, RangeStart);
    if Ok then
      ShowTestResult(True, 'FMReadFirst'#13#10 + Rec.AsText, False)
    else
      ShowTestResult(False, 'FMReadFirst', False);
    while Ok and not FP.FMEndOfData do
    begin
      Ok := FP.FMReadNext(Rec);
      if Ok then
        ShowTestResult(True, 'FMReadNext'#13#10 + Rec.AsText, False)
      else
        ShowTestResult(False, 'FMReadNext', False);
    end;
  end;
end;

procedure TAXOFiscalPrinterLibTest.ReadFiscalMemoryEvents;
var
  Event: IAXOFPFMEvent;
begin
  Event := FP.CreateFMEvent;
  ShowTestResult(FP.SetReadFMEventRange(0, Trunc(Date) - 10, Trunc(Date)), 'SetReadFMEventRange', False);
  repeat
    if not FP.ReadFMEvent(Event) then
    begin
      ShowTestResult(False, 'ReadFMEvent', False);
      Exit;
    end;
    if Event.Present = 0 then
    begin
      ShowTestResult(True, 'ReadFMEvent'#13#10'End of data'#13#10, False);
      Exit;
    end;
    ShowTestResult(True, 'ReadFMEvent'#13#10 + Event.AsText + #13#10, False);
  until False;
end;

procedure TAXOFiscalPrinterLibTest.ReadProtectedMemoryInfo;
var
  Info: IAXOFPProtectedMemoryInfo;
begin
  Info := FP.CreateProtectedMemoryInfo;
  if FP.ReadProtectedMemoryInfo(Info) then
    ShowTestResult(True, 'ReadProtectedMemoryInfo:'#13#10 + Info.AsText, False)
  else
    ShowTestResult(False, 'ReadProtectedMemoryInfo', False);
end;

procedure TAXOFiscalPrinterLibTest.ReadJPK;
var
  Info: IAXOFPProtectedMemoryInfo;
  JPK: WideString;
begin
  Info := FP.CreateProtectedMemoryInfo;
  if not FP.ReadProtectedMemoryInfo(Info) then
  begin
    ShowTestResult(False, 'ReadProtectedMemoryInfo', False);
    Exit;
  end;
  if FP.ReadJPK(Info.JPKID, 0, JPK) then
    ShowTestResult(True, 'ReadJPK:'#13#10 + JPK, False)
  else
    ShowTestResult(False, 'ReadJPK', False);
end;

procedure TAXOFiscalPrinterLibTest.ReadReceiptJPK;
var
  Info: IAXOFPPrnInfo;
  JPK: WideString;
begin
  Info := FP.CreatePrnInfo;
  if not FP.ReadPrinterInfo(Info, ofpitPrnFiscalMemoryInfo) then
  begin
    ShowTestResult(False, 'ReadPrinterInfo', False);
    Exit;
  end;
  if FP.ReadReceiptJPK(Info.FiscalMemoryInfo.DailyReportNumber, Info.ReceiptNumber, 0, JPK) then
    ShowTestResult(True, 'ReadReceiptJPK:'#13#10 + JPK, False)
  else
    ShowTestResult(False, 'ReadReceiptJPK', False);
end;

procedure TAXOFiscalPrinterLibTest.ReadRepositoryDataTransferInfo;
var
  Info: IAXOFPRepositoryDataTransferInfo;
begin
  Info := FP.CreateRepositoryDataTransferInfo;
  if FP.ReadRepositoryDataTransferInfo(Info) then
    ShowTestResult(True, 'ReadRepositoryDataTransferInfo:'#13#10 +
      'LastShippingDate:        ' + Info.LastShippingDate + #13#10 +
      'LastCorrectShippingDate: ' + Info.LastCorrectShippingDate + #13#10 +
      'JPKToShipCount:          ' + IntToStr(Info.JPKToShipCount) + #13#10 +
      'LastShippedJPK:          ' + IntToStr(Info.LastShippedJPK) + #13#10, False)
  else
    ShowTestResult(False, 'ReadRepositoryDataTransferInfo', False);
end;

procedure TAXOFiscalPrinterLibTest.PrintCopyOfDocumentsFromGroup;
var
  Number: Integer;
  ZeroTotals: WordBool;
begin
  NonFiscalPrintout200_1;
  ShowTestResult(FP.ReadDocumentInfo(Number, ZeroTotals), 'ReadDocumentInfo', False);
  ShowTestResult(FP.PrintCopyOfDocumentsFromGroup(1, Number, Number, 64, 0), 'PrintCopyOfDocumentsFromGroup', False);
  ShowTestResult(FP.PrintCopyOfDocumentsFromGroup(1, Number, Number, 64, 1), 'PrintCopyOfDocumentsFromGroup', False);
end;

procedure TAXOFiscalPrinterLibTest.PrintCopyOfDocumentsByType;
var
  Number: Integer;
  ZeroTotals: WordBool;
begin
  NonFiscalPrintout200_1;
  ShowTestResult(FP.ReadDocumentInfo(Number, ZeroTotals), 'ReadDocumentInfo', False);
  ShowTestResult(FP.PrintCopyOfDocumentsByType(1, 64, Number, Number), 'PrintCopyOfDocumentsByType', False);
end;

procedure TAXOFiscalPrinterLibTest.ReadSDFile;
var
  Lines: IAXOFPVariantList;
  I: Integer;
begin
  Memo.Lines.Add('Reading...');
  Lines := FP.CreateVariantList;
  if FP.SDReadFile('id.txt', Lines) then
  begin
    Memo.Clear;
    for I := 0 to Lines.Count - 1 do
      Memo.Lines.Add(Lines[I]);
  end
  else
  begin
    Memo.Clear;
    ShowTestResult(False, 'SDReadFile', False);
  end;
end;

procedure TAXOFiscalPrinterLibTest.ReadSDIDFile;
var
  IDFile: IAXOFPSDIDFile;
  I: Integer;
begin
  Memo.Lines.Add('Reading...');
  IDFile := FP.CreateSDIDFile;
  if not FP.SDReadIDFile(IDFile) then
  begin
    Memo.Clear;
    ShowTestResult(False, 'SDReadIDFile', False);
    Exit;
  end;
  Memo.Clear;
  with Memo.Lines, IDFile do
  begin
    Add('FileName: ' + FileName);
    Add('FileContents: ' + FileContents);
    Add('FileVersion: ' + FileVersion);
    Add('DeviceType: ' + DeviceType);
    Add('PrintoutLineCharCount: ' + IntToStr(PrintoutLineCharCount));
    Add('DeviceVersion: ' + DeviceVersion);
    Add('DeviceUniqueID: ' + DeviceUniqueID);
    Add('ECopyVersion: ' + ECopyVersion);
    Add('ECopyStorageMedium: ' + ECopyStorageMedium);
    Add('FileCreationTime: ' + FormatDateTime('yyyy-mm-dd hh:nn', FileCreationTime));
    Add('CardLabel: ' + CardLabel);
    Add('StorageMediumOpenTime: ' + FormatDateTime('yyyy-mm-dd hh:nn', StorageMediumOpenTime));
    Add('FirstReportDate: ' + FormatDateTime('yyyy-mm-dd', FirstReportDate));
    Add('LastReportDate: ' + FormatDateTime('yyyy-mm-dd', LastReportDate));
    Add('FirstReportNumber: ' + IntToStr(FirstReportNumber));
    Add('LastReportNumber: ' + IntToStr(LastReportNumber));
    Add('FirstPrintoutDate: ' + FormatDateTime('yyyy-mm-dd', FirstPrintoutDate));
    Add('LastPrintoutDate: ' + FormatDateTime('yyyy-mm-dd', LastPrintoutDate));
    Add('FirstPrintoutNumber: ' + IntToStr(FirstPrintoutNumber));
    Add('LastPrintoutNumber: ' + IntToStr(LastPrintoutNumber));
    Add('FirstReceiptDate: ' + FormatDateTime('yyyy-mm-dd', FirstReceiptDate));
    Add('LastReceiptDate: ' + FormatDateTime('yyyy-mm-dd', LastReceiptDate));
    Add('FirstReceiptNumber: ' + IntToStr(FirstReceiptNumber));
    Add('LastReceiptNumber: ' + IntToStr(LastReceiptNumber));
    Add('FirstInvoiceDate: ' + FormatDateTime('yyyy-mm-dd', FirstInvoiceDate));
    Add('LastInvoiceDate: ' + FormatDateTime('yyyy-mm-dd', LastInvoiceDate));
    Add('FirstInvoiceNumber: ' + IntToStr(FirstInvoiceNumber));
    Add('LastInvoiceNumber: ' + IntToStr(LastInvoiceNumber));
    for I := 0 to Amounts.Count - 1 do
      Add(Amounts[I].Name + ': ' + FormatFloat('0.00', Amounts[I].Value));
    Add('StorageMediumCloseTime: ' + FormatDateTime('yyyy-mm-dd hh:nn', StorageMediumCloseTime));
    Add('FileHeaderSize: ' + IntToStr(FileHeaderSize));
  end;
end;

procedure TAXOFiscalPrinterLibTest.ReadSDCardUsingNumbers;
begin
  ReadSDCard(2);
end;

procedure TAXOFiscalPrinterLibTest.ReadSDCardUsingDates;
begin
  ReadSDCard(1);
end;

procedure TAXOFiscalPrinterLibTest.PrintDocumentsFromECopy;
begin
  ShowTestResult(FP.PrintDocumentsFromECopy(3, 1, 0, '', ''), 'PrintDocumentsFromECopy', False);
end;

procedure TAXOFiscalPrinterLibTest.OpenDrawer;
begin
  ShowTestResult(FP.OpenDrawer(0), 'OpenDrawer', False);
end;

procedure TAXOFiscalPrinterLibTest.CheckDrawer;
var
  Status: Integer;
begin
  ShowTestResult(FP.CheckDrawer(0, Status), 'CheckDrawer', False);
  case Status of
    0: Memo.Lines.Add('Stan szuflady: OTWARTA');
    1: Memo.Lines.Add('Stan szuflady: ZAMKNIĘTA');
    2: Memo.Lines.Add('Stan szuflady: NIE OBSŁUGIWANE');
  end;
end;

procedure TAXOFiscalPrinterLibTest.ResetDrawerOpenCounter;
begin
  ReadDrawerOpenCounter;
  ShowTestResult(FP.ResetDrawerOpenCounter(0), 'ResetDrawerOpenCounter', False);
  ReadDrawerOpenCounter;
end;

procedure TAXOFiscalPrinterLibTest.ReadDrawerOpenCounter;
var
  Counter: Integer;
begin
  if FP.ReadDrawerOpenCounter(0, Counter) then
    ShowTestResult(True, 'ReadDrawerOpenCounter:'#13#10'   ' + IntToStr(Counter), False)
  else
    ShowTestResult(False, 'ReadDrawerOpenCounter', False);
end;

procedure TAXOFiscalPrinterLibTest.MedicineValuation;
var
  Drug: IAXOFPMedicine;
  Valuation: IAXOFPValuation;
  Staff: IAXOFPStaff;
begin
  Drug := FP.CreateMedicine;
  Valuation := FP.CreateValuation;
  Staff := FP.CreateStaff;
  Drug.Name := 'Ins. Humalog 1759';
  Drug.Text := 'rozt.do wstrz.insuli';
  Drug.Package := '5 wkł.a 3ml';
  Drug.Quantity := 1.0;
  Drug.QuantityUnit := '';
  Drug.PrescriptionMark := 'Rp.';
  Drug.RetailPrice := 136.20;
  Drug.Price := 136.20;
  Drug.Refund := 99.42;
  Drug.AdditionalLines.Add('Data realizacji:            2012-02-21 12:00');
  Valuation.TaxRate := 'A';
  Valuation.PaymentForm := 'Gotówka';
  Valuation.Number := '0001';
  Valuation.Date := EncodeDate(2012, 2, 18);
  Valuation.Flags := 0;
  Valuation.Prescriber := '12, Data w.: 2012.02.17';
  Valuation.Patient := '85030512345';
  Valuation.Pharmacy := '6020413, Śwd: 305718264';
  Valuation.Prescription := '1,NrR:05216738492016573840';
  Valuation.Fee := 10.08;
  Valuation.ToPay := 40.84;
  Valuation.Surcharge := 0;
  Valuation.Discount := 0;
  Valuation.Deposit := 0;
  Valuation.Refund := 95.42;
  Staff.Name1 := 'Jan Demowski';
  Staff.Code := '001';
  ShowTestResult(FP.MedicineValuation(ofaMedicineValuation, Drug, Valuation, Staff, 5, False),
    'MedicineValuation(ofaMedicineValuation, ...)', False);
end;

procedure TAXOFiscalPrinterLibTest.RecipeMedicineValuationVORMENA;
var
  Drug: IAXOFPMedicine;
  Valuation: IAXOFPValuation;
  Staff: IAXOFPStaff;
  Ingredient: IAXOFPMedicineIngredient;
  I: Integer;
begin
  Drug := FP.CreateMedicine;
  Valuation := FP.CreateValuation;
  Staff := FP.CreateStaff;
  Drug.Name := 'Lek robiony';
  Drug.PrescriptionMark := 'Rp. R 0003';
  Drug.Quantity := 100.0;
  Drug.QuantityUnit := 'g';
  Drug.Ingredients.Add('Składnik 1', 1.0, 'mg', 10.13);
  Ingredient := Drug.Ingredients[Drug.Ingredients.Count - 1];
  for I := 1 to 3 do
    Ingredient.AdditionalLines.Add('Dodatkowa linia nr ' + IntToStr(I));
  Drug.Ingredients.Add('Składnik 2', 2.0, 'mg', 30.13);
  Ingredient := Drug.Ingredients[Drug.Ingredients.Count - 1];
  for I := 1 to 2 do
    Ingredient.AdditionalLines.Add('Dodatkowa linia nr ' + IntToStr(I));
  Drug.Ingredients.Add('Składnik 3', 1.0, 'mg', 11.13);
  Ingredient := Drug.Ingredients[Drug.Ingredients.Count - 1];
  for I := 1 to 5 do
    Ingredient.AdditionalLines.Add('Dodatkowa linia nr ' + IntToStr(I));
  Staff.Name2 := 'Jan Demowski';
  Staff.Name3 := 'Jan Demowski';
  Staff.Name1 := 'Jan Demowski';
  Valuation.TaxRate := 'B';
  Drug.RetailPrice := 100.0;
  Valuation.Fee := 8.00;
  Valuation.Charge := 12.00;
  Valuation.ToPay := 40.00;
  Valuation.Patient := '85030512345';
  Valuation.Pharmacy := '6020413, Śwd: 305718264';
  Valuation.Prescription := '1,NrR:05216738492016573840';
  Valuation.Prescriber := '12, Data w.: 2012.02.17';
  Valuation.Tare := 5.00;
  for I := 1 to 3 do
    Drug.AdditionalLines.Add('Dodatkowa linia nr ' + IntToStr(I));
  ShowTestResult(FP.MedicineValuation(ofaRecipeMedicineValuationVORMENA, Drug, Valuation, Staff, 32, False),
    'MedicineValuation(ofaRecipeMedicineValuationVORMENA, ...)', False);
end;

procedure TAXOFiscalPrinterLibTest.PrescriptionValuation;
var
  Prescription: IAXOFPPrescription;
  Valuation: IAXOFPValuation;
  Staff: IAXOFPStaff;
  I: Integer;
begin
  Prescription := FP.CreatePrescription;
  Valuation := FP.CreateValuation;
  Staff := FP.CreateStaff;
  Prescription.Heading := 'Rp. 2012.02.16 10:21/1-1';
  Prescription.Code := '0003 R1 S1';
  Prescription.AddMedicine('Rp. R 0003', 'Inc Actrapid Penfill 1755', '100 j.m./ml', '5 wkł.a 3ml',
    1.0, '', 110.13, 110.13, 95.42, 99.42, 99.42, 'B', 8.16, 14.71);
  Prescription.Medicines[Prescription.MedicineCount - 1].AdditionalLines.Add('Postać: zaw.do wstrz.insulin');
  Prescription.AddMedicine('Rp. R 0003', 'Ins Humalog 1759', '100 j.m./ml', '5 wkł.a 3ml',
    1.0, '', 136.26, 136.26, 95.42, 99.42, 99.42, 'B', 10.09, 40.84);
  Prescription.Medicines[Prescription.MedicineCount - 1].AdditionalLines.Add('Postać: rozt.do wstrz.insulin');
  Valuation.Total := 246.39;
  Staff.Code := '001';
  Staff.Name1 := 'Jan Demowski';
  Valuation.Refund := 190.84;
  Valuation.Discount := 0;
  Valuation.ToPay := 55.55;
  Valuation.Tare := 0;
  Valuation.Charge := 0;
  Valuation.Patient := '85030512345';
  Valuation.Pharmacy := '6020413, Śwd: 305718264';
  Valuation.Prescription := '1,NrR:05216738492016573840';
  Valuation.Prescriber := '12, Data w.: 2012.02.17';
  Valuation.TotalRefunded := 198.84;
  Valuation.PatientPart := 8.00;
  for I := 1 to 3 do
    Valuation.AdditionalLines.Add('Dodatkowa linia nr ' + IntToStr(I));
  ShowTestResult(FP.PrescriptionValuation(ofaPrescriptionValuationVORMENA, Prescription, Valuation, Staff, 5),
    'PrescriptionValuation(ofaPrescriptionValuationVORMENA, ...)', False);
end;

procedure TAXOFiscalPrinterLibTest.OpenMenu;
var
  Option138, Option139: IAXOFPOption;
  Kept138, Kept139: OleVariant;
  Read138, Read139: Boolean;
  Timeout: Integer;
begin
  Option138 := FP.CreateOption;
  Read138 := FP.ReadOption(138, Option138);
  ShowTestResult(Read138, 'ReadOption 138', False);
  if Read138 then
  begin
    Kept138 := Option138.Value;
    Option138.Value := '1';
    ShowTestResult(FP.WriteOption(Option138), 'WriteOption 138', False);
  end;
  Option139 := FP.CreateOption;
  Read139 := FP.ReadOption(139, Option139);
  ShowTestResult(Read139, 'ReadOption 139', False);
  if Read139 then
  begin
    Kept139 := Option139.Value;
    Option139.Value := '5';
    ShowTestResult(FP.WriteOption(Option139), 'WriteOption 139', False);
  end;
  Timeout := FP.Timeout;
  FP.Timeout := 10000;
  ShowTestResult(FP.OpenMenu, 'OpenMenu', False);
  FP.Timeout := Timeout;
  if Read138 then
  begin
    Option138.Value := Kept138;
    ShowTestResult(FP.WriteOption(Option138), 'WriteOption 138', False);
  end;
  if Read139 then
  begin
    Option139.Value := Kept139;
    ShowTestResult(FP.WriteOption(Option139), 'WriteOption 139', False);
  end;
end;

procedure TAXOFiscalPrinterLibTest.ReceiptAndNonFiscalPrintout;
const
  Texts: array[0..2] of string = ('To mogłoby być potwierdzenie transakcji dla klienta',
    'To mogłoby być potwierdzenie transakcji dla kasjera', 'To mógłby być jakiś inny dokuemt niefiskalny');
var
  Open: IAXOFPNonFiscalPrintoutOpenParameters;
  Close: IAXOFPNonFiscalPrintoutCloseParameters;
  Args: IAXOFPVariantList;
  Copy: Integer;

  procedure Item(AItem, AFlags: Integer; const AText: string);
  begin
    Args.Clear;
    if AText <> '' then
      Args.Add(AText);
    ShowTestResult(FP.NonFiscalPrintoutItemEx(200, AItem, Args, AFlags), 'NonFiscalPrintoutItemEx(...)', False);
  end;

begin
  Receipt1;
  Open := CreateComObject(CLASS_AXOFPNonFiscalPrintoutOpenParameters) as IAXOFPNonFiscalPrintoutOpenParameters;
  Args := CreateComObject(CLASS_AXOFPVariantList) as IAXOFPVariantList;
  Close := CreateComObject(CLASS_AXOFPNonFiscalPrintoutCloseParameters) as IAXOFPNonFiscalPrintoutCloseParameters;
  Open.Switch1 := True;
  Open.Switch2 := False;
  Open.Switch3 := False;
  Open.Switch4 := True;
  Open.Switch5 := True;
  Open.Switch6 := True;
  ShowTestResult(FP.NonFiscalPrintoutOpen(200, 1, Open), 'NonFiscalPrintoutOpen(...)', False);
  for Copy := 0 to 2 do
  begin
    Item(255, 256, '');
    Item(255, 256, '');
    Item(1, 0, Texts[Copy]);
    Item(255, 256, '');
    Item(255, 256, '');
    Item(254, 16, '');
    if Copy < 2 then
    begin
      ShowTestResult(FP.FeedEx(0, True), 'FeedEx(...)', False);
      Item(254, 16, '');
    end;
  end;
  ShowTestResult(FP.NonFiscalPrintoutClose(200, Close), 'NonFiscalPrintoutClose(...)', False);
end;

procedure TAXOFiscalPrinterLibTest.PC2ToECRPC;
var
  Packet, Reply: WideString;
  Ok: Boolean;
begin
  FP.ResetPort;
  Packet := FP.Packet('^h', True, True);
  Ok := FP.Send(Packet);
  ShowTestResult(Ok, 'PC2 -> PC'#13#10'   Send: ' + BytesToPrintable(Packet) + #13#10, False);
  if not Ok then
    Exit;
  Sleep(100);
  Ok := FP.Send(#5);
  ShowTestResult(Ok, '   Send: ' + BytesToPrintable(#5) + #13#10, False);
  if not Ok then
    Exit;
  Ok := FP.Read(Reply, 1, '');
  ShowTestResult(Ok, '   Read: ' + BytesToPrintable(Reply) + #13#10, False);
end;

procedure TAXOFiscalPrinterLibTest.ECRPCToPC2;
var
  Message, Reply: WideString;
  Ok: Boolean;
begin
  FP.ResetPort;
  Message := 'DA#12    '#3;
  Message := #2 + Message + SecondPortChecksum(Message);
  Ok := FP.Send(Message);
  ShowTestResult(Ok, 'PC -> PC2'#13#10'   Send: ' + BytesToPrintable(Message) + #13#10, False);
  if not Ok then
    Exit;
  Ok := FP.Read(Reply, 1, '');
  ShowTestResult(Ok, '   Read: ' + BytesToPrintable(Reply) + #13#10, False);
  if not Ok then
    Exit;
  Sleep(100);
  Ok := FP.Send(#5);
  ShowTestResult(Ok, '   Send: ' + '<ENQ>' + #13#10, False);
  if not Ok then
    Exit;
  Ok := FP.Read(Reply, 1, '');
  ShowTestResult(Ok, '   Read: ' + BytesToPrintable(Reply) + #13#10, False);
end;

procedure TAXOFiscalPrinterLibTest.PC2ToECRPCAndECRPCToPC2;
begin
  PC2ToECRPC;
  ECRPCToPC2;
end;

procedure TAXOFiscalPrinterLibTest.TestAll;
begin
  SendAndRead;
  DailyReportEx;
  Refresh;
  ReadDLEStatus;
  ReadDLEStatusV;
  ReadDLEStatusS;
  RefreshPrinterInfo;
  ReadPrinterInfo(ofpitPrnInfo);
  ReadPrinterInfo(ofpitPrnInfoEUR);
  ReadPrinterInfo(ofpitReceiptInfo);
  ReadPrinterInfo(ofpitPrnGeneralInfo or ofpitPrnFiscalMemoryInfo);
  ReadClock;
  ReadVersion;
  ReadVersionEx;
  ReadFiscalMemoryRecordsFromRecord0;
  ReadFiscalMemoryRecordsFromCurrentDate;
  ReadFiscalMemoryRecords;
  ProgramIDNo;
  ProgramHeader;
  ProgramClock;
  SyncClocks;
  ProgramTaxRates;
  DiscountCalculationMethods;
  Beep;
  OpenDrawer;
  CheckDrawer;
  ReadDrawerOpenCounter;
  ResetDrawerOpenCounter;
  DisplayText;
  Feed;
  PeriodicalReport;
  PeriodicalReportByNo;
  MonthlyReport;
  CashierShiftReport;
  CashierShiftReportEx;
  CashOperations;
  CashierOperations;
  Receipt1;
  Receipt2;
  Receipt3;
  Receipt4;
  Receipt5;
  Receipt6;
  Receipt7;
  Receipt8;
  Receipt9;
  Receipt10;
  Receipt11;
  Receipt12;
  Receipt13;
  Receipt14;
  Receipt15;
  Receipt16;
  Receipt17;
  Receipt18;
  Receipt19;
  AbortedReceipt;
  AdditionalLines;
  NonFiscalPrintout200_1;
  NonFiscalPrintout200_2;
  OpenNonFiscalPrintoutEx;
  CardReceipt;
  WriteOptions;
  ReadOptions;
  ReadSDFile;
  ReadSDIDFile;
  ReadSDCard(2);
  ReadSDCard(1);
  Invoice1;
  Invoice2;
  ReadInvoicesCount;
  ReadInvoicesTotals;
  ReadDocumentInfo;
  ReadDocumentInfoEx;
  ReadTransactionInfo;
  ReadInvoiceItemInfo;
  CanPrintInvoices;
  GetInvoicesFunctionality;
  SelectTotalsToRead;
  SetBarCodeHeight;
  DailyReport;
  WriteBitmap;
  ReadBitmap;
  ReadBitmapCRC;
  CalculateBitmapCRC;
  DeleteBitmap;
  BitmapOperations;
  WriteAnimationFile;
  ReadAnimationFileCRC;
  DeleteAnimationFile;
  SetActiveAnimation;
  ReadAnimationFilesList;
  WriteAnimationSchedule;
  ReadAnimationSchedule;
  DeleteAllAnimationFiles;
  About;
end;

procedure TAXOFiscalPrinterLibTest.About;
begin
  FP.About;
end;

procedure TAXOFiscalPrinterLibTest.SQPrintReceipt1;
begin
  SQPrintReceipt(False, 0, 0, '', 5.30, 'Faktura 123/01/05');
end;

procedure TAXOFiscalPrinterLibTest.SQPrintReceipt2;
begin
  SQPrintReceipt(True, 1, 0.62, 'za zakup ponad 2 €', 4.68, 'Faktura 1234/01/05');
end;

procedure TAXOFiscalPrinterLibTest.SQPrintReceipt3;
begin
  SQPrintReceipt(True, 0, 10.0, 'za zakup ponad 2 €', 5.04, 'Faktura 1234/01/05');
end;

procedure TAXOFiscalPrinterLibTest.SQPrintLastReceiptCopy;
begin
  ShowTestResult(FP.PrintLastReceiptCopy, 'PrintLastReceiptCopy', False);
end;

procedure TAXOFiscalPrinterLibTest.SQPLUInsert;
var
  PLU: IAXOFPPLU;
begin
  Randomize;
  PLU := FP.CreatePLU;
  PLU.Number := Random(100);
  PLU.Name := RandomLetters(16);
  PLU.Text1 := RandomLetters(16);
  PLU.Text2 := RandomLetters(16);
  PLU.TaxRate := 'A';
  PLU.Price := Random(100000) / 100;
  ShowTestResult(FP.PLUInsert(PLU), 'PLUInsert', False);
end;

procedure TAXOFiscalPrinterLibTest.SQPLUDelete;
begin
  ShowTestResult(FP.PLUDelete(0, 100), 'PLUDelete', False);
end;

procedure TAXOFiscalPrinterLibTest.SQPLURead;
var
  PLU: IAXOFPPLU;
  Ok: Boolean;
begin
  PLU := FP.CreatePLU;
  Ok := FP.PLUReadFirst(0, 100, PLU);
  ShowTestResult(Ok, 'PLUReadFirst', False);
  while Ok and not FP.PLUEndOfData do
  begin
    Memo.Lines.Add(PLU.AsText);
    Ok := FP.PLUReadNext(PLU);
    ShowTestResult(Ok, 'PLUReadNext', False);
  end;
end;

procedure TAXOFiscalPrinterLibTest.SQPLUPrint;
begin
  ShowTestResult(FP.PLUPrint(0, 100), 'PLUPrint', False);
end;

procedure TAXOFiscalPrinterLibTest.SQNFPrintout;
var
  I: Integer;
begin
  FP.SQOpenNFPrintout('Wydruk niefiskalny', 5);
  for I := 1 to 5 do
    FP.SQPrintNFPrintoutLine('Linia' + IntToStr(I), 0);
  FP.SQCloseNFPrintout;
end;

procedure TAXOFiscalPrinterLibTest.SQPrintDailyReportX;
begin
  ShowTestResult(FP.PrintDailyReportX, 'PrintDailyReportX', False);
end;

procedure TAXOFiscalPrinterLibTest.SQReadPLUDBInfo;
var
  Total, Current, Precision: Integer;
begin
  if FP.ReadPLUDBInfo(Total, Current, Precision) then
    ShowTestResult(True, 'ReadPLUDBInfo:'#13#10 +
      '   Total PLU count: ' + IntToStr(Total) + #13#10 +
      '   Current PLU count: ' + IntToStr(Current) + #13#10 +
      '   Precision: ' + IntToStr(Precision) + #13#10, False)
  else
    ShowTestResult(False, 'ReadPLUDBInfo', False);
end;

procedure TAXOFiscalPrinterLibTest.SQChangeLanguage;
var
  Language: Integer;
begin
  for Language := 0 to 2 do
    ShowTestResult(FP.ChangeLanguage(Language), 'ChangeLanguage(' + IntToStr(Language) + ')', False);
  SQPrintReceipt1;
end;

procedure TAXOFiscalPrinterLibTest.SQReadFiscalMemoryRecords;
var
  Rec: IAXOFPFiscalMemoryRecord;
  Ok: Boolean;
begin
  Rec := FP.CreateFiscalMemoryRecord;
  Ok := FP.FMReadFirst(Rec, 1, 0);
  if Ok then
    ShowTestResult(True, 'FMReadFirst'#13#10 + Rec.AsText, False)
  else
    ShowTestResult(False, 'FMReadFirst', False);
  while Ok and not FP.FMEndOfData do
  begin
    Ok := FP.FMReadNext(Rec);
    if Ok then
      ShowTestResult(True, 'FMReadNext'#13#10 + Rec.AsText, False)
    else
      ShowTestResult(False, 'FMReadNext', False);
  end;
end;

end.
