#pragma once

// A small plant for the shipping-check window, on top of PlantFixture's
// schema, role and companies 1 and 7.
//
// Companies and their order-entry filter: 1 "R" (regions, shows the shipped
// product), 2 "E" (teams), 3 null, 4 "r", 5 empty, 7 without a parameter row.
// The login CONFERENTE may use all of them and sees every region.
//
// Packing list 900 (plate ABC1D23, container CONT-9, driver 7):
//   order 1001, customer 500, product 1001 (line 001):
//     box 11 ...0110007 printed 02/01/2025 00:00, labelled 02/01/2025 10:00, lot 42
//     box 12 ...0120011 printed 15/12/2024 00:00, labelled 15/12/2024 08:00, lot 42
//   order 1002, customer 501, product 1002 (line 010):
//     box 13 ...0130007 printed 15/12/2024 06:00, labelled 15/12/2024 23:59:59, lot 43
// Packing list 901, order 1003: boxes 14 (production order 6, code PCP-B) and
//   15 (production order 5, code PCP-A), printed and labelled alike.
// Packing list 902 has no order; packing list 903, order 1004: box 17 whose
//   number CX'17'07 holds quotes, an observation with a comma and quotes.
// Packing list 904, order 2001: company 2, team 50.
inline const char* const reportPlant = R"sql(
INSERT INTO "ZETRA_FIS.EMPRESA" (CODIGO_EMPRESA, RAZAO_SOCIAL, SIF) VALUES
  (2, 'Equipe Dois', 22), (3, 'Três', 33), (4, 'Quatro', 44), (5, 'Cinco', 55);
INSERT INTO "ZETRA.USUARIO_EMPRESA" VALUES ('CONFERENTE', 1), ('CONFERENTE', 2),
  ('CONFERENTE', 3), ('CONFERENTE', 4), ('CONFERENTE', 5), ('CONFERENTE', 7);
INSERT INTO "ZETRA_VEN.PARAMETROS" VALUES (1, 'R', 1), (2, 'E', 0), (3, NULL, 0), (4, 'r', 0), (5, '', 0);
INSERT INTO "ZETRA_RH.FUNCIONARIO" (CODIGO_FUNCIONARIO, NOME, USERNAME, VISUALIZAR_REGIOES) VALUES
  (1, 'Conferente', 'CONFERENTE', 1), (7, 'José Motorista', NULL, NULL);
INSERT INTO "ZETRA_FIN.REGIAO_VENDA" VALUES (10, 'Norte');
INSERT INTO "ZETRA_VEN.EQUIPE_VENDA" VALUES (50, 'Equipe Varejo');
INSERT INTO "ZETRA_VEN.EQUIPE_VENDA_USUARIO" VALUES (50, 'CONFERENTE');
INSERT INTO "ZETRA_FIN.CLIENTE" (CODIGO_CLIENTE, RAZAO_SOCIAL, CIDADE, UF) VALUES (500, 'Açougue Central Ltda', 'Campo Grande', 'MS'),
  (501, 'Mercado Dois', 'Dourados', 'MS');
INSERT INTO "ZETRA_FIN.REPRESENTANTE" VALUES (700, 'Representações Silva');
INSERT INTO "ZETRA_VEN.LINHA" (SEQUENCIAL_LINHA, CODIGO_LINHA, DESCRICAO) VALUES
  (1, '001', 'Bovinos'), (2, '010', 'Suínos');
INSERT INTO "ZETRA_VEN.PRODUTO" VALUES (100, 1001, 'Picanha Resfriada', 1, 'CON', 1),
  (101, 1002, 'Costela Suína', 1, 'CON', 2);
INSERT INTO "ZETRA_VEN.ROMANEIO" VALUES
  (900, '2025-01-03 00:00:00', 'ABC1D23', 'L-1', 'CONT-9', 7, 1, 10),
  (901, '2025-01-03 00:00:00', 'XYZ9A88', 'L-2', NULL, NULL, 1, 10),
  (902, '2025-01-03 00:00:00', 'VAZ1O00', NULL, NULL, NULL, 1, 10),
  (903, '2025-01-03 00:00:00', 'QTE1S00', NULL, NULL, NULL, 1, 10),
  (904, '2025-01-03 00:00:00', 'EQP2A00', NULL, NULL, NULL, 2, 10);
INSERT INTO "ZETRA_VEN.PEDIDO" VALUES
  (1001, 900, '2024-12-10 10:00:00', '2025-01-03 12:00:00', 500, 700, 1, 10, 50, '  entregar cedo'),
  (1002, 900, '2024-12-10 10:00:00', '2025-01-03 12:00:00', 501, 700, 1, 10, 50, NULL),
  (1003, 901, '2024-12-10 10:00:00', '2025-01-03 12:00:00', 500, 700, 1, 10, 50, NULL),
  (1004, 903, '2024-12-10 10:00:00', '2025-01-03 12:00:00', 500, 700, 1, 10, 50, 'frágil, "empilhar" pouco'),
  (2001, 904, '2024-12-10 10:00:00', '2025-01-03 12:00:00', 500, 700, 2, 10, 50, NULL);
INSERT INTO "ZETRA_MAT.NOTA_SAIDA" VALUES (5001, 1001, 900), (5002, 1002, 900), (5003, 1003, 901),
  (5004, 1004, 903), (5005, 2001, 904);
INSERT INTO "ZETRA_VEN.ITEM_PEDIDO" VALUES (1, 1001, 100), (2, 1002, 101), (3, 1003, 100),
  (4, 1004, 100), (5, 2001, 100);
INSERT INTO "ZETRA_VEN.ITEM_PEDIDO_LOTE" VALUES
  (11, 1, 100, '0000000000000110007', 10.5, 1, '2025-01-02 00:00:00', '2025-01-03 09:00:00', NULL),
  (12, 1, 100, '0000000000000120011', 20.25, 1, '2024-12-15 00:00:00', '2025-01-03 09:00:00', NULL),
  (13, 2, 101, '0000000000000130007', 5, 1, '2024-12-15 00:00:00', '2025-01-03 09:00:00', NULL),
  (14, 3, 100, '0000000000000140007', 7, 1, '2024-12-20 00:00:00', '2025-01-03 09:00:00', NULL),
  (15, 3, 100, '0000000000000150007', 8, 1, '2024-12-20 00:00:00', '2025-01-03 09:00:00', NULL),
  (16, 5, 100, '0000000000000160007', 9, 1, '2024-12-20 00:00:00', '2025-01-03 09:00:00', NULL),
  (17, 4, 100, 'CX''17''07', 3, 1, '2024-12-20 00:00:00', '2025-01-03 09:00:00', NULL);
INSERT INTO "ZETRA_PCP.TABELA_PCP" VALUES (5, 'Desossa 05', 1), (6, 'Desossa 06', 1);
INSERT INTO "ZETRA_PCP.ITEM_TABELA_PCP" VALUES (51, 5, 'PCP-A'), (52, 6, 'PCP-B');
INSERT INTO "ZETRA_PCP.LOTE_ENTRADA" (ID_LOTE_ENTRADA, ID_ITEM_PEDIDO_LOTE, ID_ITEM_TABELA_PCP,
  SEQUENCIAL_PRODUTO, ORIGEM, DATA_IMPRESSA, DATA_ETIQUETA, DATA_ABATE, DATA_VALIDADE, PESO,
  PESO_PADRAO_REAL, TARA_TOTAL, QUANTIDADE) VALUES
  (81, 11, NULL, 100, 'P', '2025-01-02 00:00:00', '2025-01-02 10:00:00', NULL, '2025-02-01 00:00:00', 10.5, 10.5, 0.5, 1),
  (82, 12, NULL, 100, 'P', '2024-12-15 00:00:00', '2024-12-15 08:00:00', NULL, '2025-01-15 00:00:00', 20.25, 20.25, 0.5, 1),
  (83, 13, NULL, 101, 'P', '2024-12-15 06:00:00', '2024-12-15 23:59:59', NULL, '2025-01-20 00:00:00', 5, 5, 0.25, 1),
  (84, 14, 52, 100, 'P', '2024-12-20 00:00:00', '2024-12-20 09:00:00', NULL, '2025-01-20 00:00:00', 7, 7, 0, 1),
  (85, 15, 51, 100, 'P', '2024-12-20 00:00:00', '2024-12-20 09:00:00', NULL, '2025-01-20 00:00:00', 8, 8, 0, 1),
  (86, 16, NULL, 100, 'P', '2024-12-20 00:00:00', '2024-12-20 09:00:00', NULL, '2025-01-20 00:00:00', 9, 9, 0, 1),
  (87, 17, NULL, 100, 'P', '2024-12-20 00:00:00', '2024-12-20 09:00:00', NULL, '2025-01-20 00:00:00', 3, 3, 0, 1);
INSERT INTO "ZETRA_PEC.LOTE_ABATE" VALUES (300, 42, 'Fazenda Santa Rita', '2024-12-01 00:00:00', 1),
  (301, 43, 'Sítio Boa Vista', '2024-12-02 00:00:00', 1);
INSERT INTO "ZETRA_PEC.REGISTRO_ABATE" VALUES (400, 300, '2024-12-01 00:00:00'),
  (401, 301, '2024-12-02 00:00:00');
INSERT INTO "ZETRA_PCP.QUARTEIO" VALUES (600, 81, 400, 100), (601, 82, 400, 100), (602, 83, 401, 101);
)sql";
