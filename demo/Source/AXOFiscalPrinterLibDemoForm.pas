unit AXOFiscalPrinterLibDemoForm;

{ The demo's handlers: for every command of the tree, the library calls it makes.
  FP is the library instance; ShowTestResult reports one call in the Output pane. }

interface

uses
  SysUtils, Classes, Forms, StdCtrls, AXOFiscalPrinterLib_TLB;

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

{ Handlers, in the order of the command tree }

procedure TAXOFiscalPrinterLibTest.Send;
begin
  ShowTestResult(False, 'Send (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.SendAndRead;
begin
  ShowTestResult(False, 'SendAndRead (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.Beep;
begin
  ShowTestResult(False, 'Beep (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.Feed;
begin
  ShowTestResult(False, 'Feed (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.FeedEx;
begin
  ShowTestResult(False, 'FeedEx (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.DisplayText;
begin
  ShowTestResult(False, 'DisplayText (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.ProgramIDNo;
begin
  ShowTestResult(False, 'ProgramIDNo (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.ProgramHeader;
begin
  ShowTestResult(False, 'ProgramHeader (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.ProgramPrintoutHeader;
begin
  ShowTestResult(False, 'ProgramPrintoutHeader (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.ProgramClock;
begin
  ShowTestResult(False, 'ProgramClock (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.SyncClocks;
begin
  ShowTestResult(False, 'SyncClocks (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.ProgramTaxRates;
begin
  ShowTestResult(False, 'ProgramTaxRates (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.PrepareTaxRatesProgramming;
begin
  ShowTestResult(False, 'PrepareTaxRatesProgramming (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.PrepareCurrencyChange;
begin
  ShowTestResult(False, 'PrepareCurrencyChange (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.SelectCurrencyRecountPrintMode;
begin
  ShowTestResult(False, 'SelectCurrencyRecountPrintMode (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.WriteEReceiptConfiguration;
begin
  ShowTestResult(False, 'WriteEReceiptConfiguration (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.DiscountCalculationMethods;
begin
  ShowTestResult(False, 'DiscountCalculationMethods (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.SetBarCodeHeight;
begin
  ShowTestResult(False, 'SetBarCodeHeight (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.ConfirmServiceInspection;
begin
  ShowTestResult(False, 'ConfirmServiceInspection (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.WriteOptions;
begin
  ShowTestResult(False, 'WriteOptions (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.ReadOptions;
begin
  ShowTestResult(False, 'ReadOptions (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.ReadOption;
begin
  ShowTestResult(False, 'ReadOption (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.WriteOption;
begin
  ShowTestResult(False, 'WriteOption (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.WriteUSBSettings;
begin
  ShowTestResult(False, 'WriteUSBSettings (not implemented)', False);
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
begin
  ShowTestResult(False, 'ReadDocumentInfo (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.ReadDocumentInfoEx;
begin
  ShowTestResult(False, 'ReadDocumentInfoEx (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.ReadTransactionInfo;
begin
  ShowTestResult(False, 'ReadTransactionInfo (not implemented)', False);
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
  ShowTestResult(False, 'SelectTotalsToRead (not implemented)', False);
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
begin
  ShowTestResult(False, 'Invoice1 (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.Invoice2;
begin
  ShowTestResult(False, 'Invoice2 (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.ReadInvoicesCount;
begin
  ShowTestResult(False, 'ReadInvoicesCount (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.ReadInvoicesTotals;
begin
  ShowTestResult(False, 'ReadInvoicesTotals (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.ReadInvoiceItemInfo;
begin
  ShowTestResult(False, 'ReadInvoiceItemInfo (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.CanPrintInvoices;
begin
  ShowTestResult(False, 'CanPrintInvoices (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.GetInvoicesFunctionality;
begin
  ShowTestResult(False, 'GetInvoicesFunctionality (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.CashOperations;
begin
  ShowTestResult(False, 'CashOperations (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.CashierOperations;
begin
  ShowTestResult(False, 'CashierOperations (not implemented)', False);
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
begin
  ShowTestResult(False, 'NonFiscalPrintouts (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.NonFiscalPrintout200_1;
begin
  ShowTestResult(False, 'NonFiscalPrintout200_1 (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.NonFiscalPrintout200_2;
begin
  ShowTestResult(False, 'NonFiscalPrintout200_2 (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.NonFiscalPrintout200_AsBlock;
begin
  ShowTestResult(False, 'NonFiscalPrintout200_AsBlock (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.NonFiscalPrintout200_AsSeparatedLines;
begin
  ShowTestResult(False, 'NonFiscalPrintout200_AsSeparatedLines (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.NonFiscalPrintout;
begin
  ShowTestResult(False, 'NonFiscalPrintout (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.OpenNonFiscalPrintoutEx;
begin
  ShowTestResult(False, 'OpenNonFiscalPrintoutEx (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.CardReceipt;
begin
  ShowTestResult(False, 'CardReceipt (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.DailyReport;
begin
  ShowTestResult(False, 'DailyReport (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.DailyReportEx;
begin
  ShowTestResult(False, 'DailyReportEx (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.PeriodicalReport;
begin
  ShowTestResult(False, 'PeriodicalReport (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.PeriodicalReportByNo;
begin
  ShowTestResult(False, 'PeriodicalReportByNo (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.PrintPeriodicalReport;
begin
  ShowTestResult(False, 'PrintPeriodicalReport (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.PrintPeriodicalReportByNo;
begin
  ShowTestResult(False, 'PrintPeriodicalReportByNo (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.MonthlyReport;
begin
  ShowTestResult(False, 'MonthlyReport (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.CashierShiftReport;
begin
  ShowTestResult(False, 'CashierShiftReport (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.CashierShiftReportEx;
begin
  ShowTestResult(False, 'CashierShiftReportEx (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.PrintServiceInspectionReport;
begin
  ShowTestResult(False, 'PrintServiceInspectionReport (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.PrintFMEventsReport;
begin
  ShowTestResult(False, 'PrintFMEventsReport (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.WriteBitmap;
begin
  ShowTestResult(False, 'WriteBitmap (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.ReadBitmap;
begin
  ShowTestResult(False, 'ReadBitmap (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.ReadBitmapCRC;
begin
  ShowTestResult(False, 'ReadBitmapCRC (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.CalculateBitmapCRC;
begin
  ShowTestResult(False, 'CalculateBitmapCRC (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.DeleteBitmap;
begin
  ShowTestResult(False, 'DeleteBitmap (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.BitmapOperations;
begin
  ShowTestResult(False, 'BitmapOperations (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.WriteAnimationFile;
begin
  ShowTestResult(False, 'WriteAnimationFile (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.ReadAnimationFileCRC;
begin
  ShowTestResult(False, 'ReadAnimationFileCRC (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.DeleteAnimationFile;
begin
  ShowTestResult(False, 'DeleteAnimationFile (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.SetActiveAnimation;
begin
  ShowTestResult(False, 'SetActiveAnimation (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.DeleteAllAnimationFiles;
begin
  ShowTestResult(False, 'DeleteAllAnimationFiles (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.ReadAnimationFilesList;
begin
  ShowTestResult(False, 'ReadAnimationFilesList (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.WriteAnimationSchedule;
begin
  ShowTestResult(False, 'WriteAnimationSchedule (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.ReadAnimationSchedule;
begin
  ShowTestResult(False, 'ReadAnimationSchedule (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.ReadFiscalMemoryRecordsFromRecord0;
begin
  ShowTestResult(False, 'ReadFiscalMemoryRecordsFromRecord0 (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.ReadFiscalMemoryRecordsFromCurrentDate;
begin
  ShowTestResult(False, 'ReadFiscalMemoryRecordsFromCurrentDate (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.ReadFiscalMemoryRecords;
begin
  ShowTestResult(False, 'ReadFiscalMemoryRecords (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.ReadFiscalMemoryEvents;
begin
  ShowTestResult(False, 'ReadFiscalMemoryEvents (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.ReadProtectedMemoryInfo;
begin
  ShowTestResult(False, 'ReadProtectedMemoryInfo (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.ReadJPK;
begin
  ShowTestResult(False, 'ReadJPK (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.ReadReceiptJPK;
begin
  ShowTestResult(False, 'ReadReceiptJPK (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.ReadRepositoryDataTransferInfo;
begin
  ShowTestResult(False, 'ReadRepositoryDataTransferInfo (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.PrintCopyOfDocumentsFromGroup;
begin
  ShowTestResult(False, 'PrintCopyOfDocumentsFromGroup (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.PrintCopyOfDocumentsByType;
begin
  ShowTestResult(False, 'PrintCopyOfDocumentsByType (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.ReadSDFile;
begin
  ShowTestResult(False, 'ReadSDFile (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.ReadSDIDFile;
begin
  ShowTestResult(False, 'ReadSDIDFile (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.ReadSDCardUsingNumbers;
begin
  ShowTestResult(False, 'ReadSDCardUsingNumbers (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.ReadSDCardUsingDates;
begin
  ShowTestResult(False, 'ReadSDCardUsingDates (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.PrintDocumentsFromECopy;
begin
  ShowTestResult(False, 'PrintDocumentsFromECopy (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.OpenDrawer;
begin
  ShowTestResult(False, 'OpenDrawer (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.CheckDrawer;
begin
  ShowTestResult(False, 'CheckDrawer (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.ResetDrawerOpenCounter;
begin
  ShowTestResult(False, 'ResetDrawerOpenCounter (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.ReadDrawerOpenCounter;
begin
  ShowTestResult(False, 'ReadDrawerOpenCounter (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.MedicineValuation;
begin
  ShowTestResult(False, 'MedicineValuation (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.RecipeMedicineValuationVORMENA;
begin
  ShowTestResult(False, 'RecipeMedicineValuationVORMENA (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.PrescriptionValuation;
begin
  ShowTestResult(False, 'PrescriptionValuation (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.OpenMenu;
begin
  ShowTestResult(False, 'OpenMenu (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.ReceiptAndNonFiscalPrintout;
begin
  Receipt1;
  ShowTestResult(False, 'NonFiscalPrintout (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.PC2ToECRPC;
begin
  ShowTestResult(False, 'PC2ToECRPC (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.ECRPCToPC2;
begin
  ShowTestResult(False, 'ECRPCToPC2 (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.PC2ToECRPCAndECRPCToPC2;
begin
  ShowTestResult(False, 'PC2ToECRPCAndECRPCToPC2 (not implemented)', False);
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
  ShowTestResult(False, 'ReadSDCard(2) (not implemented)', False);
  ShowTestResult(False, 'ReadSDCard(1) (not implemented)', False);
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
  ShowTestResult(False, 'SQPrintReceipt1 (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.SQPrintReceipt2;
begin
  ShowTestResult(False, 'SQPrintReceipt2 (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.SQPrintReceipt3;
begin
  ShowTestResult(False, 'SQPrintReceipt3 (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.SQPrintLastReceiptCopy;
begin
  ShowTestResult(False, 'SQPrintLastReceiptCopy (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.SQPLUInsert;
begin
  ShowTestResult(False, 'SQPLUInsert (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.SQPLUDelete;
begin
  ShowTestResult(False, 'SQPLUDelete (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.SQPLURead;
begin
  ShowTestResult(False, 'SQPLURead (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.SQPLUPrint;
begin
  ShowTestResult(False, 'SQPLUPrint (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.SQNFPrintout;
begin
  ShowTestResult(False, 'SQNFPrintout (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.SQPrintDailyReportX;
begin
  ShowTestResult(False, 'SQPrintDailyReportX (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.SQReadPLUDBInfo;
begin
  ShowTestResult(False, 'SQReadPLUDBInfo (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.SQChangeLanguage;
begin
  ShowTestResult(False, 'SQChangeLanguage (not implemented)', False);
end;

procedure TAXOFiscalPrinterLibTest.SQReadFiscalMemoryRecords;
begin
  ShowTestResult(False, 'SQReadFiscalMemoryRecords (not implemented)', False);
end;

end.
