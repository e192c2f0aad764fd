[PlayList]
Active=1
WaitAfterReceipt=30
From=2024-01-02 03:04:05
To=2025-06-07 08:09:10
PlayCount=2
RefreshPeriod=100
Count=1
[Item0]
Active=1
ClipNo=1
Start=2024-03-05 08:05:00
End=2024-12-31 20:00:00
Days=1010001
Repeats=2
