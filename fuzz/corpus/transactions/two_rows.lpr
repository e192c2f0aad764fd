[Lines]
10=Chleb
11=2
12=A
13=1,50
14=3,00
20=Mleko
29=x
